// The tip of a buff in battle. One that the table lacks has no entries.
#pragma once

#include "ui/tips/RTipsData.h"

struct BuffTb;

class BuffTipsData : public RTipsData {
 public:
  explicit BuffTipsData(int buffId);

  void update() override;

 private:
  Ref<BuffTb> buff_;
};

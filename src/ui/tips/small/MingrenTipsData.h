// The one-line tip that names a celebrity.
#pragma once

#include "ui/tips/RTipsData.h"

struct NPCTb;

class MingrenTipsData : public RTipsData {
 public:
  explicit MingrenTipsData(Ref<NPCTb> celebrity) : celebrity_(std::move(celebrity)) {}

  void update() override;

 private:
  Ref<NPCTb> celebrity_;
};

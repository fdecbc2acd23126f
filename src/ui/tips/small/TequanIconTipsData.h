// The tip of a privilege. For one that the player lacks, a button leads to the privilege store.
#pragma once

#include "ui/tips/RTipsData.h"

struct TequanTb;

class TequanIconTipsData : public RTipsData {
 public:
  TequanIconTipsData(int id, bool gray);

  void update() override;

 private:
  Ref<TequanTb> privilege_;
  bool gray_;
};

// The tooltip of a suit by its id: `BasicTips::open<TipsTaozhuang>(Value(suitId))`.
#pragma once

#include "ui/tips/BasicTips.h"

class TipsTaozhuang : public BasicTips {
 public:
  TipsTaozhuang();

 protected:
  void prepareShow() override;
};

// The tooltip of an other-resource record: `BasicTips::open<TipsOther>(resource)`.
#pragma once

#include "ui/tips/BasicTips.h"
#include "ui/tips/drop/TipsOtherElement.h"

class TipsOther : public BasicTips {
 public:
  TipsOther() {
    addScrollingBody()->append<TipsOtherElement>();
    openAutoDispose();
  }
};

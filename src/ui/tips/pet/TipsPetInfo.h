// The tooltip of a pet: `BasicTips::open<TipsPetInfo>(pet)`, or one of the caller's own.
#pragma once

#include "ui/tips/BasicTips.h"
#include "ui/tips/pet/TipsPetInfoElement.h"

class TipsPetInfo : public BasicTips {
 public:
  TipsPetInfo() {
    addScrollingBody()->append<TipsPetInfoElement>();
    openAutoDispose();
  }
};

// The pop-up for a piece that has reached a new grade. A tap anywhere closes it.
#pragma once

#include "model/item/InfoForgeMatter.h"
#include "ui/base/RSprite.h"
#include "view/ui/forge/forging/RefineGains.h"

class ForgingSuccess : public RSprite {
 public:
  ForgingSuccess(const InfoForgeMatter& item, const RefineGains& gains);
};

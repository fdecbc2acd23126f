// The card of one stage: locked, defeated, or open, when a tap on it leads to the story line.
#pragma once

#include "model/story/HeroData.h"
#include "ui/base/RSprite.h"

class HeroItem : public RSprite {
 public:
  HeroItem(CBigImages& sheet, double x, const HeroData& data);

 private:
  void addPortrait(CBigImages& sheet, const HeroData& data, double width);
};

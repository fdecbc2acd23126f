// Under the random pick: how many disciples and points it gives, with the group bonus, and the send button.
#pragma once

#include "ui/base/RSprite.h"

class CAssetsTFText;

class RandomBottomPanel : public RSprite {
 public:
  RandomBottomPanel();

 private:
  void draw();

  Ref<CAssetsTFText> text_;
};

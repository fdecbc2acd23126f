// The fusion's gem picker over its window: the gems of one hole's type, greyed below the hole's level or when none is
// owned; with nothing suitable owned, the way to the mines.
#pragma once

#include <functional>

#include "ui/base/RSprite.h"

struct InfoGem;

class GemSelectPanel : public RSprite {
 public:
  using PickHandler = std::function<void(Ref<InfoGem>)>;

  // Adds itself to `holder`, and calls `onPick` at most once before it closes.
  GemSelectPanel(RSprite& holder, int type, int minimum, PickHandler onPick);

  // Whether a gem can be picked for a hole of that minimum.
  static bool pickable(const InfoGem& gem, int minimum);

 private:
  void pick(const Ref<InfoGem>& gem);

  PickHandler onPick_;
};

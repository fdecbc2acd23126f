// The chooser of ready-made blessings, over the whole stage; a chosen line replaces the blessing whole.
#pragma once

#include <functional>

#include "ui/base/RSprite.h"

class QuickBtn : public RSprite {
 public:
  static constexpr uint32_t kFirstBlessing = 41064;
  static constexpr int kBlessings = 4;

  // `origin` is the stage's top left corner in the parent's coordinates.
  QuickBtn(Point origin, Ref<CBigImages> sheet, std::function<void(const std::string&)> onChoose);
};

// The chooser of an alliance member's name, over the whole stage, in pages of names.
#pragma once

#include <functional>

#include "ui/base/RSprite.h"

class PlayerNameBox : public RSprite {
 public:
  // `origin` is the stage's top left corner in the parent's coordinates.
  PlayerNameBox(Point origin, Ref<CBigImages> sheet, std::vector<std::string> names,
                std::function<void(const std::string&)> onChoose);
};

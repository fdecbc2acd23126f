// A coloured caption button for the developer screens.
#pragma once

#include "ui/base/RSprite.h"

class TestButton : public RSprite {
 public:
  static constexpr uint32_t kDefaultColor = 0xFF00FF;

  TestButton(const std::string& caption, uint32_t color, Action onClick);
};

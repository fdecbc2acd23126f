// A loose-picture button of the paths stem + "1.png", "2.png" and "3.png".
#pragma once

#include "ui/button/RLoaderButton.h"

class ButClass : public RLoaderButton {
 public:
  ButClass(const std::string& stem, ClickHandler onClick)
      : RLoaderButton(StatePaths::numbered(stem, ".png"), std::move(onClick)) {}
  explicit ButClass(const std::string& stem, double x = 0, double y = 0, ClickHandler onClick = {})
      : ButClass(stem, std::move(onClick)) {
    setPosition(x, y);
  }
};

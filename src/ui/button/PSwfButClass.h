// A shared-picture button of the paths stem + "1.swf", "2.swf" and "3.swf".
#pragma once

#include "ui/button/PSwfLoaderButton.h"

class PSwfButClass : public PSwfLoaderButton {
 public:
  PSwfButClass(const std::string& stem, ClickHandler onClick)
      : PSwfLoaderButton(StatePaths::numbered(stem), std::move(onClick)) {}
  explicit PSwfButClass(const std::string& stem, double x = 0, double y = 0, ClickHandler onClick = {})
      : PSwfButClass(stem, std::move(onClick)) {
    setPosition(x, y);
  }
};

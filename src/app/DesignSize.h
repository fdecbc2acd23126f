// The size in which screens are laid out, and the scale that fits it to the device.
#pragma once

struct DesignSize {
  // Either way up: the long side is always the width.
  static DesignSize forScreen(int width, int height);

  int longSide = 0;
  int shortSide = 0;
  int width = 0;
  int height = 0;
  double scale = 1;
  int offsetX = 0;  // Of a 1024 by 768 layout.
  int offsetY = 0;
};

// Packs rectangles into a sheet, first fit, each with a gap of one pixel to its right and below. Room is never given
// back.
#pragma once

#include <vector>

struct RectangleBox {
  int w = 0;
  int h = 0;
  bool fit = false;  // It has been placed, at x and y.
  int x = 0;
  int y = 0;
};

class RectangularManager {
 public:
  RectangularManager(int width, int height) : free_{{0, 0, width, height}} {}

  // False, with the box unchanged, when there is no room.
  bool addBox(RectangleBox& box);

 private:
  struct RectangularValue {
    int x, y, w, h;
  };

  // A box splits its rectangle into the rest of its row and all below; these are the leaves of that tree, in order.
  std::vector<RectangularValue> free_;
};

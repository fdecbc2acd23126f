// A layer for a map larger than the screen, which follows the finger within limits.
#pragma once

#include "ui/base/RSprite.h"

class DragSprite : public RSprite {
 public:
  enum class Axes { Both, Horizontal, Vertical };

  struct Limits {
    // How far inside the screen each edge of the content may be dragged.
    int top = 0;
    int down = 0;
    int left = 0;
    int right = 0;
    // The content's size; it is measured where these are not above 0.
    int width = -1;
    int height = -1;
    Axes axes = Axes::Both;
  };

  DragSprite() : DragSprite(Limits()) {}
  explicit DragSprite(const Limits& limits);

  // Glides until this point of the content is in the middle of the screen, as far as the limits allow.
  void showXY(Point point);

 private:
  Size contentSize() const;
  Point parentOrigin() const;
  void beginDrag();
  void fitToScreen();

  Limits limits_;
};

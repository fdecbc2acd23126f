// A line of the inner-art graph, from one ball to the next: a picture turned and stretched between two points.
#pragma once

#include "ui/base/RSprite.h"

class BitmapData;
class ItemBall;

class Line : public RSprite {
 public:
  explicit Line(Ref<BitmapData> picture);

  // The start becomes the ball's position; the ball takes the line as the one that leaves it, unless it has one.
  void moveTo(ItemBall& ball);
  // The end becomes the ball's position; the ball takes the line as the one that reaches it, unless it has one.
  void LineTo(ItemBall& ball);

  Point start() const { return start_; }
  Point end() const { return end_; }

 private:
  void redraw();

  Ref<Bitmap> picture_;
  Point start_;
  Point end_;
};

/*
 * Remembers two end points taken from balls and, whenever either is set, lays its picture between
 * them again.
 */
#include "view/scene/wulinyouxue/Line.h"

#include <cmath>
#include <numbers>

#include "view/scene/wulinyouxue/ItemBall.h"

Line::Line(Ref<BitmapData> picture) {
  picture_ = add<Bitmap>(std::move(picture));
  // Raised by half its height, the picture turns about the middle of its left edge, so the line
  // runs through the centres of the balls.
  picture_->setY(-std::floor(picture_->height() / 2));
}

void Line::moveTo(ItemBall& ball) {
  start_ = ball.position();
  if (!ball.nextLine) ball.nextLine = this;
  redraw();
}

void Line::LineTo(ItemBall& ball) {
  end_ = ball.position();
  if (!ball.prveLine) ball.prveLine = this;
  redraw();
}

void Line::redraw() {
  const double dx = end_.x - start_.x;
  const double dy = end_.y - start_.y;
  setPosition(start_);
  // From (0, 0) to (30, 40) the angle is about 53.13 degrees and the width becomes 50.
  setRotation(std::atan2(dy, dx) * 180 / std::numbers::pi);
  picture_->setWidth(std::trunc(std::hypot(dx, dy)));
}

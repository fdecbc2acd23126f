/*
 * Draws one sheet region at a time in a single bitmap, undoing the rotation and the trimming it
 * was packed with.
 */
#include "ui/movie/MovieBigImagesRender.h"

#include <iterator>

#include "platform/display/BitmapData.h"

MovieBigImagesRender::MovieBigImagesRender(bool showCenter) : showCenter_(showCenter), picture_(add<Bitmap>()) {}

void MovieBigImagesRender::dispose() {
  clear();
  RSprite::dispose();
  removeFromParent();
}

void MovieBigImagesRender::show(int number) {
  // A number out of range keeps the last picture and size.
  if (number < 1 || number > std::ssize(frames_)) return;
  const FrameDate& frame = frames_[number - 1];
  size_ = {frame.width, frame.height};
  picture_->setBitmapData(frame.bitmapdata);
  // A rotated bitmap 30 wide and 50 high, turned by -90 degrees, covers x 0 to 50 and y -30 to 0,
  // so y gains 30.
  picture_->setRotation(frame.rotated ? -90 : 0);
  // Turned back about its corner, the picture stands above its position.
  picture_->setPosition(frame.x, frame.y + (frame.rotated ? frame.bitmapdata->width() : 0));
  if (showCenter_) picture_->moveBy(-(frame.width / 2), -(frame.height / 2));
}

void MovieBigImagesRender::clear() {
  frames_.clear();
  picture_->setBitmapData(nullptr);
}

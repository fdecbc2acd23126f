/*
 * Hands a shared pixel buffer to the canvas at its own size, from the object's origin. Without a
 * buffer, the bounds, name and words are empty and nothing is painted.
 */
#include "platform/display/Bitmap.h"

#include <algorithm>

#include "platform/display/BitmapData.h"
#include "platform/display/Canvas.h"

Bitmap::Bitmap(Ref<BitmapData> pixels) : pixels_(std::move(pixels)) {}

void Bitmap::dispose() {
  setBitmapData(nullptr);
  DisplayObject::dispose();
}

void Bitmap::setBitmapData(Ref<BitmapData> pixels) {
  if (pixels == pixels_) return;
  pixels_ = std::move(pixels);
  contentChanged();
}

Rect Bitmap::contentBounds() const { return pixels_ ? pixels_->rect() : Rect(); }

void Bitmap::paint(Canvas& canvas) const {
  if (pixels_ && !pixels_->isDisposed()) canvas.drawPixels(*pixels_, pixels_->rect(), pixels_->rect());
}

uint64_t Bitmap::contentStamp() const {
  // The later of both stamps, so that an edit to the buffer counts without a call to
  // `setBitmapData`: 5 here and 9 there give 9.
  return std::max(DisplayObject::contentStamp(), pixels_ ? pixels_->stamp() : 0);
}

std::string Bitmap::imageName() const { return pixels_ ? pixels_->source() : std::string(); }

const DrawnWords& Bitmap::drawnWords() const {
  static const DrawnWords kNone;
  return pixels_ && !pixels_->isDisposed() ? pixels_->words() : kNone;
}

#include "platform/display/PixelBuffer.h"

#include <QImage>
#include <new>
#include <stdexcept>
#include <string>

bool PixelBuffer::fits(int64_t width, int64_t height) {
  return width >= 1 && height >= 1 && width <= kLongestSide && height <= kLongestSide && width * height <= kMostPixels;
}

QImage PixelBuffer::allocate(int width, int height, bool transparent) {
  if (!fits(width, height)) {
    throw std::length_error("a pixel buffer of " + std::to_string(width) + " by " + std::to_string(height));
  }
  QImage image(width, height, transparent ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
  if (image.isNull()) throw std::bad_alloc();
  return image;
}

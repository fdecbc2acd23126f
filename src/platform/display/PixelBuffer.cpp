/*
 * Checks a picture's size against the limits, then obtains its pixel memory and passes it to
 * Memory before the caller writes there.
 */
#include "platform/display/PixelBuffer.h"

#include <QImage>
#include <cstdlib>
#include <new>
#include <stdexcept>
#include <string>

#include "platform/device/Memory.h"

bool PixelBuffer::fits(int64_t width, int64_t height) {
  // Both sides are bounded before the product is taken, so it cannot overflow: 16384 by 4096 just
  // passes.
  return width >= 1 && height >= 1 && width <= kLongestSide && height <= kLongestSide && width * height <= kMostPixels;
}

QImage PixelBuffer::allocate(int width, int height, bool transparent) {
  if (!fits(width, height)) {
    throw std::length_error("a pixel buffer of " + std::to_string(width) + " by " + std::to_string(height));
  }
  QImage image(width, height, transparent ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
  if (image.isNull()) throw std::bad_alloc();
  Memory::notePictureMade(image.sizeInBytes());
  Memory::mapAheadOfWriting(image.bits(), image.sizeInBytes());
  return image;
}

QImage PixelBuffer::allocate(int width, int height, std::size_t bytes) {
  // A size past the limits also goes this way, so that the other overload throws for it.
  if (!fits(width, height) || bytes <= 4 * static_cast<std::size_t>(width) * height) {
    return allocate(width, height, true);
  }
  // QImage makes its own memory only of the size of its pixels. This block is freed with the image's last copy.
  void* block = std::malloc(bytes);
  if (!block) throw std::bad_alloc();
  Memory::notePictureMade(static_cast<int64_t>(bytes));
  Memory::mapAheadOfWriting(block, bytes);
  // The image's `sizeInBytes` counts only 4 * width * height, so a caller using the room beyond
  // must remember `bytes` itself.
  return QImage(
      static_cast<uchar*>(block), width, height, 4 * width, QImage::Format_ARGB32_Premultiplied,
      [](void* memory) { std::free(memory); }, block);
}

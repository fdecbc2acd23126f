// Where the pixels of a picture live. Every buffer that a BitmapData holds, drawn or decoded, is made here, within
// limits that keep a damaged or hostile file from asking for more memory than a phone has.
#pragma once

#include <cstddef>
#include <cstdint>

class QImage;

namespace PixelBuffer {

inline constexpr int kLongestSide = 16384;
inline constexpr int64_t kMostPixels = 1 << 26;

// Whether a buffer of that size may be made at all.
bool fits(int64_t width, int64_t height);
// A premultiplied buffer, or an opaque one. Throws std::length_error past the limits and std::bad_alloc when memory
// runs out. The pixels are not cleared.
QImage allocate(int width, int height, bool transparent);
// A premultiplied buffer whose memory holds at least `bytes`, for a decoder that unpacks a file into it before it
// writes the pixels over what it unpacked.
QImage allocate(int width, int height, std::size_t bytes);

}  // namespace PixelBuffer

// Reads the bit fields and the small records that movie tags are made of. Whole bytes always start on a byte's edge.
#pragma once

#include "platform/data/ByteReader.h"
#include "platform/movie/format/Document.h"

namespace Movie {

inline constexpr double kUnitsPerPixel = 20;

class RecordReader : public ByteReader {
 public:
  explicit RecordReader(ByteView bytes) : ByteReader(bytes, Endian::Little) {}

  uint32_t bits(int count);
  int32_t signedBits(int count);
  bool flag() { return bits(1) != 0; }
  void align() { bitsLeft_ = 0; }

  double fixed8() { return i16() / 256.0; }
  double fixed16() { return i32() / 65536.0; }
  Rgba color(bool withAlpha);
  Rect rect();
  Matrix matrix();
  ColorTransform colorTransform(bool withAlpha);
  // Kinds that cannot be drawn are read and left out.
  std::vector<Filter> filters();

 private:
  GlowFilter glow(bool withOffset);
  double blurSize();

  uint8_t byte_ = 0;
  int bitsLeft_ = 0;
};

}  // namespace Movie

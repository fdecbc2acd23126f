// Decodes the common kinds of PNG file straight into a premultiplied pixel buffer, in one pass over the rows: grey,
// grey with alpha, RGB and RGBA of 8 bits, and palette and grey pictures of 1, 2, 4 or 8 bits, none interlaced. The
// file is outside input: a damaged or cut one, or one too large for a buffer, gives a null image.
#pragma once

#include <string>
#include <string_view>

#include "platform/data/Bytes.h"

class QImage;

class PngDecoder {
 public:
  // Reads the signature and the header only.
  explicit PngDecoder(ByteView file);

  // Whether the file starts as a sound PNG of a kind decoded here. Other files, 16-bit or interlaced ones among them,
  // are for another decoder.
  bool canDecode() const { return canDecode_; }
  int width() const { return width_; }
  int height() const { return height_; }

  QImage decode() const;
  // The text of the first sound uncompressed text chunk before the pixels with that keyword, or nothing. Any PNG.
  std::string text(std::string_view keyword) const;

 private:
  ByteView file_;
  int width_ = 0;
  int height_ = 0;
  int depth_ = 0;
  int colorType_ = 0;
  bool canDecode_ = false;
};

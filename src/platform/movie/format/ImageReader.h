// Decodes the pictures of one movie file into premultiplied images, within a limit on their pixels taken together.
#pragma once

#include <QImage>

#include "platform/data/ByteReader.h"

namespace Movie {

struct CodedImage;

class ImageReader {
 public:
  static constexpr int64_t kMostPixels = 64 << 20;

  explicit ImageReader(int64_t pixelsLeft = kMostPixels) : pixelsLeft_(pixelsLeft) {}

  // Any image tag's picture.
  QImage read(const CodedImage& image);
  // JPEG or PNG. `packedAlpha` is empty, or the compressed alpha plane of a JPEG.
  QImage readCoded(ByteView coded, ByteView packedAlpha = {});
  // The reader stands after the image's id.
  QImage readLossless(ByteReader& input, bool withAlpha);

  int64_t pixelsLeft() const { return pixelsLeft_; }

 private:
  QImage decodeCoded(ByteView coded, ByteView packedAlpha);
  void spend(int width, int height);

  int64_t pixelsLeft_;
};

}  // namespace Movie

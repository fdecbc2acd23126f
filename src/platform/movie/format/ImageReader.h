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
  // `content` follows the image's id. A large one is kept in the picture cache, as a JPEG or PNG one is.
  QImage readLossless(ByteView content, bool withAlpha);

  // Whether the picture cache may hold the pixels of this image, so that preparing them ahead is worth it.
  static bool mayBeKept(const CodedImage& image);

  int64_t pixelsLeft() const { return pixelsLeft_; }

 private:
  QImage decodeCoded(ByteView coded, ByteView packedAlpha);
  static QImage decodeLossless(ByteReader& input, int format, int width, int height, bool withAlpha);
  void spend(int width, int height);

  int64_t pixelsLeft_;
};

}  // namespace Movie

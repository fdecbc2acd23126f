// Decodes the pictures of one movie file into premultiplied images, within a limit on their pixels taken together.
#pragma once

#include <QImage>

#include "platform/data/ByteReader.h"

namespace Movie {

class ImageReader {
 public:
  // JPEG or PNG. `packedAlpha` is empty, or the compressed alpha plane of a JPEG.
  QImage readCoded(ByteView coded, ByteView packedAlpha = {});
  // The reader stands after the image's id.
  QImage readLossless(ByteReader& input, bool withAlpha);

 private:
  QImage decodeCoded(ByteView coded, ByteView packedAlpha);
  void spend(int width, int height);

  int64_t pixelsLeft_ = 64 << 20;
};

}  // namespace Movie

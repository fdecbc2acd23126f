#include <zlib.h>

#include <QImage>

#include "fuzz/Fuzz.h"
#include "platform/display/PngDecoder.h"

namespace {

uint32_t bigEndian32(const uint8_t* bytes) {
  return uint32_t(bytes[0]) << 24 | uint32_t(bytes[1]) << 16 | uint32_t(bytes[2]) << 8 | bytes[3];
}

// Puts each chunk's checksum right, so that changes reach the header and the pixels rather than stop at the checksum.
Bytes withSoundChecksums(ByteView input) {
  Bytes file(input.begin(), input.end());
  for (std::size_t at = 8; file.size() >= 12 && at <= file.size() - 12;) {
    const uint32_t length = bigEndian32(&file[at]);
    if (length > file.size() - at - 12) break;
    const uint32_t sum = uint32_t(crc32(0, &file[at + 4], length + 4));
    for (int i = 0; i < 4; ++i) file[at + 8 + length + i] = uint8_t(sum >> (24 - 8 * i));
    at += 12 + length;
  }
  return file;
}

}  // namespace

void fuzz(ByteView input) {
  for (const Bytes& file : {Bytes(input.begin(), input.end()), withSoundChecksums(input)}) {
    const PngDecoder png(file);
    const QImage image = png.decode();
    require(image.isNull() || (png.canDecode() && image.size() == QSize(png.width(), png.height())));
  }
}

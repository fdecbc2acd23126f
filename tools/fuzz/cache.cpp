/*
 * Unpacks the input as a picture cache entry, once as it came and once with its payload's checksum
 * and length corrected. An image that comes out must have the size its header states, and must be
 * the same after being packed and unpacked again.
 */
#include <libdeflate.h>

#include <QImage>

#include "fuzz/Fuzz.h"
#include "platform/display/PictureCache.h"

namespace {

// The header as used here: width at 8, height at 12, the key's crc at 20, adler at 24 and length
// at 32, its decoder at 48; the payload's checksum at 28 and length at 40. The payload follows.
constexpr std::size_t kHeaderSize = 52;

// Built byte by byte, so neither alignment nor the machine's byte order matters.
uint32_t littleEndian32(const uint8_t* bytes) {
  return uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 | uint32_t(bytes[3]) << 24;
}

uint64_t littleEndian64(const uint8_t* bytes) {
  return littleEndian32(bytes) | uint64_t(littleEndian32(bytes + 4)) << 32;
}

// Puts the payload's checksum and length right, so that changes reach the decompression rather than stop there.
Bytes withSoundPayload(ByteView input) {
  Bytes entry(input.begin(), input.end());
  // Too short to hold the fields written below.
  if (entry.size() < kHeaderSize) return entry;
  const uint32_t sum = libdeflate_crc32(0, entry.data() + kHeaderSize, entry.size() - kHeaderSize);
  const uint64_t length = entry.size() - kHeaderSize;
  // Lowest byte first, as littleEndian32 reads: 0x11223344 is stored as 44 33 22 11.
  for (int i = 0; i < 4; ++i) entry[28 + i] = uint8_t(sum >> (8 * i));
  for (int i = 0; i < 8; ++i) entry[40 + i] = uint8_t(length >> (8 * i));
  return entry;
}

}  // namespace

void fuzz(ByteView input) {
  for (const Bytes& entry : {Bytes(input.begin(), input.end()), withSoundPayload(input)}) {
    // The entry's own key, so that the fuzzer need not find it.
    PictureCache::Key key;
    // A shorter entry is still unpacked, with the default key.
    if (entry.size() >= kHeaderSize) {
      key = {.decoder = char(entry[48]),
             .crc = littleEndian32(&entry[20]),
             .adler = littleEndian32(&entry[24]),
             .length = littleEndian64(&entry[32])};
    }
    const QImage image = PictureCache::unpack(key, entry);
    require(image.isNull() ||
            (image.width() == int(littleEndian32(&entry[8])) && image.height() == int(littleEndian32(&entry[12]))));
    if (!image.isNull()) require(PictureCache::unpack(key, PictureCache::pack(key, image)) == image);
  }
}

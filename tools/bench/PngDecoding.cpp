/*
 * Times PngDecoder against the spng library on the PNG files found under the build folder's
 * installed content, and checks that both give the same pixels. The pictures are gathered in
 * memory first, so reading the disk stays out of the times. Each one that PngDecoder can take is
 * then decoded by both in turn, and the best times are added up. A difference in pixels ends the
 * measurement with an exception, after the figures are printed.
 */
#include "bench/PngDecoding.h"

#include <spng.h>

#include <QImage>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/Stopwatch.h"
#include "drive/Session.h"
#include "platform/data/Bytes.h"
#include "platform/display/PngDecoder.h"

namespace {

constexpr int kRepetitions = 15;
constexpr uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

uint32_t bigEndian32(const uint8_t* bytes) {
  return uint32_t(bytes[0]) << 24 | uint32_t(bytes[1]) << 16 | uint32_t(bytes[2]) << 8 | bytes[3];
}

Bytes readFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(file), {});
}

// The PNG files that a file holds whole, one after the other or inside a pack, found by their signature and chunks.
void collectPictures(const Bytes& file, std::vector<Bytes>& pictures) {
  for (std::size_t at = 0; at + sizeof kSignature <= file.size(); ++at) {
    if (std::memcmp(&file[at], kSignature, sizeof kSignature) != 0) continue;
    std::size_t end = at + sizeof kSignature;
    bool whole = false;
    // A chunk is 12 bytes and its data: length, type and checksum of four bytes each. An IEND
    // chunk has no data, so it moves the end on by 12.
    while (end + 12 <= file.size()) {
      const uint32_t length = bigEndian32(&file[end]);
      // The loop's condition keeps the subtraction from wrapping, and a huge length cannot
      // overflow a sum as it could in end + 12 + length.
      if (length > file.size() - end - 12) break;
      const bool last = std::memcmp(&file[end + 4], "IEND", 4) == 0;
      end += 12 + length;
      if (last) {
        whole = true;
        break;
      }
    }
    if (!whole) continue;
    pictures.emplace_back(file.begin() + static_cast<std::ptrdiff_t>(at),
                          file.begin() + static_cast<std::ptrdiff_t>(end));
    // The loop adds one, so the search goes on at the first byte after this picture.
    at = end - 1;
  }
}

// The same result as ours: premultiplied pixels of four bytes, in a picture of the same kind.
bool decodeWithLibrary(const Bytes& file, QImage& image) {
  spng_ctx* context = spng_ctx_new(0);
  // Checksums are neither calculated nor checked, so the library's time holds none of that work.
  spng_set_crc_action(context, SPNG_CRC_USE, SPNG_CRC_USE);
  spng_set_png_buffer(context, file.data(), file.size());
  spng_ihdr header{};
  std::size_t size = 0;
  bool decoded = spng_get_ihdr(context, &header) == 0 && spng_decoded_image_size(context, SPNG_FMT_RGBA8, &size) == 0;
  if (decoded) {
    image =
        QImage(static_cast<int>(header.width), static_cast<int>(header.height), QImage::Format_RGBA8888_Premultiplied);
    // Rows of four-byte pixels need no padding in a QImage, so the library can write the whole
    // picture as one block. The flag turns a tRNS chunk into alpha.
    decoded = spng_decode_image(context, image.bits(), size, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS) == 0;
  }
  spng_ctx_free(context);
  if (!decoded) return false;
  // Premultiplied in place, rounded as ours and Qt's are.
  for (int y = 0; y < image.height(); ++y) {
    uint8_t* pixel = image.scanLine(y);
    for (int x = 0; x < image.width(); ++x, pixel += 4) {
      const uint32_t alpha = pixel[3];
      if (alpha == 255) continue;
      for (int channel = 0; channel < 3; ++channel) {
        // Divides by 255 without a division: 200 at alpha 128 gives 25600, then (25600 + 100 +
        // 128) >> 8 = 100. Opaque pixels would come out unchanged, so they are skipped above.
        const uint32_t product = pixel[channel] * alpha;
        pixel[channel] = static_cast<uint8_t>((product + (product >> 8) + 0x80) >> 8);
      }
    }
  }
  return true;
}

}  // namespace

void measurePngDecoding() {
  std::vector<Bytes> pictures;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(drive::buildFolder() + "/content/installed")) {
    if (entry.is_regular_file()) collectPictures(readFile(entry.path()), pictures);
  }
  int oursDecodes = 0, fasterByATenth = 0, slower = 0, differing = 0;
  double oursTotal = 0, libraryTotal = 0, worstRatio = 0;
  long pixels = 0;
  for (const Bytes& file : pictures) {
    const PngDecoder png(file);
    if (!png.canDecode()) continue;
    ++oursDecodes;
    Stopwatch ours, library;
    QImage image, theirs;
    // The two take turns, so that a slow spell of the machine falls on both and not on one alone.
    for (int i = 0; i < kRepetitions; ++i) {
      ours.start();
      image = png.decode();
      ours.stop();
      library.start();
      if (!decodeWithLibrary(file, theirs)) break;
      library.stop();
    }
    // Compared outside the timed stretches, and in one format, since QImage's comparison also
    // tells formats apart.
    if (image.convertToFormat(QImage::Format_RGBA8888_Premultiplied) != theirs) ++differing;
    pixels += static_cast<long>(png.width()) * png.height();
    oursTotal += ours.bestMs();
    libraryTotal += library.bestMs();
    const double ratio = ours.bestMs() / library.bestMs();
    worstRatio = std::max(worstRatio, ratio);
    // The limit is about 0.909: 1.0 ms against 1.2 is a ratio of 0.83 and counts, while 0.95
    // counts neither here nor as slower.
    fasterByATenth += ratio < 1 / 1.1;
    if (ratio > 1) {
      ++slower;
      std::printf("  slower: %dx%d, %.3f ms against %.3f\n", png.width(), png.height(), ours.bestMs(),
                  library.bestMs());
    }
  }
  std::printf("PNG pictures in the installed assets: %zu, %d of the kinds ours decodes, %.1f million pixels\n",
              pictures.size(), oursDecodes, pixels / 1e6);
  std::printf("decoding all, the best of %d, in ms: ours %.1f, the library's with premultiplying %.1f (%.2f times)\n",
              kRepetitions, oursTotal, libraryTotal, oursTotal / libraryTotal);
  std::printf("pictures where ours is more than 10 %% faster: %d; slower: %d; the worst picture takes %.2f times\n",
              fasterByATenth, slower, worstRatio);
  if (differing > 0) throw std::runtime_error(std::to_string(differing) + " pictures decode to other pixels");
}

#include "platform/movie/format/ImageReader.h"

#include <QBuffer>
#include <QImageReader>
#include <algorithm>
#include <array>
#include <cstring>
#include <span>

#include "platform/data/QtBridge.h"
#include "platform/data/Zlib.h"
#include "platform/display/PictureCache.h"
#include "platform/display/PixelBuffer.h"
#include "platform/display/PngDecoder.h"
#include "platform/movie/format/Document.h"
#include "platform/movie/format/Tag.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Movie {
namespace {

enum LosslessFormat { kIndexed = 3, kRgb15 = 4, kArgb = 5 };

constexpr std::size_t kSpareBytes = 4096;  // Some writers pad the pixels.
constexpr char kLosslessDecoder = 'l';     // What the picture cache knows this decoding by.

bool isLossless(int tag) { return tag == Tag::kLossless || tag == Tag::kLosslessWithAlpha; }

struct LosslessHeader {
  int format, width, height;
};

LosslessHeader losslessHeader(ByteReader& input) {
  const int format = input.u8();
  const int width = input.u16();
  const int height = input.u16();
  return {format, width, height};
}

LosslessHeader losslessHeader(ByteView content) {
  ByteReader input(content, Endian::Little);
  return losslessHeader(input);
}

// No JPEG gets by on less than a bit for each block of 8 by 8, and no PNG on less than deflate's best.
constexpr int64_t kMostPixelsPerByte = 8 * 1032;

Bytes unpack(ByteView packed, std::size_t size) {
  auto plain = Zlib::uncompressWhole(packed, size + kSpareBytes);
  if (!plain || plain->size() < size) throw DecodeError("the pixels of an image are damaged");
  return *std::move(plain);
}

// The file's colours are premultiplied already; a channel above its alpha would overflow in blending.
QRgb premultiplied(int red, int green, int blue, int alpha) {
  return qRgba(std::min(red, alpha), std::min(green, alpha), std::min(blue, alpha), alpha);
}

template <class ColorAt>
void fill(QImage& image, ColorAt colorAt) {
  for (int y = 0; y < image.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0, width = image.width(); x < width; ++x) row[x] = colorAt(x, y, row[x]);
  }
}

// Alpha, red, green and blue in turn, as a QRgb holds them. `in` may be where `out` is.
void copyArgb(const uint8_t* in, QRgb* out, int width, bool withAlpha) {
  int x = 0;
#if defined(__SSE2__)
  const __m128i opaque = _mm_set1_epi32(withAlpha ? 0 : int(0xFF000000));
  for (; x + 4 <= width; x += 4, in += 16) {
    __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
    // Each pixel's bytes in the order of a QRgb in memory: blue, green, red, alpha.
    pixels = _mm_or_si128(_mm_slli_epi16(pixels, 8), _mm_srli_epi16(pixels, 8));
    pixels = _mm_shufflehi_epi16(_mm_shufflelo_epi16(pixels, _MM_SHUFFLE(2, 3, 0, 1)), _MM_SHUFFLE(2, 3, 0, 1));
    pixels = _mm_or_si128(pixels, opaque);
    __m128i alpha = _mm_srli_epi32(pixels, 24);
    alpha = _mm_or_si128(alpha, _mm_slli_epi32(alpha, 8));
    alpha = _mm_or_si128(alpha, _mm_slli_epi32(alpha, 16));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), _mm_min_epu8(pixels, alpha));
  }
#endif
  for (; x < width; ++x, in += 4) {
    const QRgb argb = uint32_t(in[0]) << 24 | uint32_t(in[1]) << 16 | uint32_t(in[2]) << 8 | in[3];
    const int alpha = withAlpha ? in[0] : 255;
    out[x] = alpha == 255 ? argb | 0xFF000000 : premultiplied(in[1], in[2], in[3], alpha);
  }
}

// Four bytes a pixel take as much room unpacked as in the picture, line for line: they are unpacked straight into its
// memory and converted where they lie. Unpacked into a buffer of their own, they cost as much memory again and a copy.
// Pixels that their writer padded do not fit it, and take that way.
QImage unpackArgb(ByteView packed, int width, int height, bool withAlpha) {
  QImage image = PixelBuffer::allocate(width, height, true);
  const std::span<uint8_t> memory(image.bits(), std::size_t(image.sizeInBytes()));
  if (!Zlib::uncompressInto(packed, memory)) {
    const Bytes data = unpack(packed, memory.size());
    std::memcpy(memory.data(), data.data(), memory.size());
  }
  for (int y = 0; y < height; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    copyArgb(reinterpret_cast<const uint8_t*>(line), line, width, withAlpha);
  }
  return image;
}

}  // namespace

QImage ImageReader::read(const CodedImage& image) {
  if (isLossless(image.tag)) return readLossless(image.content, image.tag == Tag::kLosslessWithAlpha);
  ByteReader input(image.content, Endian::Little);
  if (image.tag == Tag::kJpeg) return readCoded(input.rest());
  const uint32_t codedSize = input.u32();
  if (image.tag == Tag::kJpegWithDeblocking) input.skip(2);
  const ByteView coded = input.bytes(codedSize);
  return readCoded(coded, input.rest());
}

QImage ImageReader::readCoded(ByteView coded, ByteView packedAlpha) {
  return PictureCache::findOrDecode(
      'm', coded, packedAlpha, [&] { return decodeCoded(coded, packedAlpha); },
      [&](const QImage& kept) {
        if (int64_t{kept.width()} * kept.height() > kMostPixelsPerByte * int64_t(coded.size()))
          throw DecodeError("an image is cut short");
        spend(kept.width(), kept.height());
      });
}

QImage ImageReader::decodeCoded(ByteView coded, ByteView packedAlpha) {
  if (const PngDecoder png(coded); png.canDecode()) {
    if (int64_t{png.width()} * png.height() > kMostPixelsPerByte * int64_t(coded.size()))
      throw DecodeError("an image is cut short");
    spend(png.width(), png.height());
    QImage image = png.decode();
    if (image.isNull()) throw DecodeError("an image is damaged");
    return image;
  }
  QByteArray data = toQByteArray(coded);
  const bool isPng = data.startsWith("\x89PNG");
  // Tables and picture may be two JPEG streams in a row; a decoder wants one.
  if (!isPng) data.replace("\xFF\xD9\xFF\xD8", "");
  QBuffer buffer(&data);
  QImageReader reader(&buffer, isPng ? "png" : "jpeg");
  reader.setAutoDetectImageFormat(false);
  const QSize size = reader.size();
  if (int64_t{size.width()} * size.height() > kMostPixelsPerByte * data.size())
    throw DecodeError("an image is cut short");
  spend(size.width(), size.height());
  QImage image = reader.read();
  image.convertTo(QImage::Format_ARGB32_Premultiplied);
  if (image.isNull()) throw DecodeError("an image is damaged");
  if (isPng || packedAlpha.empty()) return image;

  const std::size_t width = image.width();
  const Bytes alpha = unpack(packedAlpha, width * image.height());
  fill(image,
       [&](int x, int y, QRgb rgb) { return premultiplied(qRed(rgb), qGreen(rgb), qBlue(rgb), alpha[y * width + x]); });
  return image;
}

bool ImageReader::mayBeKept(const CodedImage& image) {
  if (!isLossless(image.tag)) return true;
  try {
    const LosslessHeader header = losslessHeader(image.content);
    return int64_t{header.width} * header.height >= PictureCache::kLeastPixels;
  } catch (const DecodeError&) {
    return false;
  }
}

QImage ImageReader::readLossless(ByteView content, bool withAlpha) {
  ByteReader input(content, Endian::Little);
  const LosslessHeader header = losslessHeader(input);
  const int format = header.format;
  const int width = header.width;
  const int height = header.height;
  if (format < kIndexed || format > kArgb) throw DecodeError("unknown image format");
  spend(width, height);
  const auto decode = [&] { return decodeLossless(input, format, width, height, withAlpha); };
  if (int64_t{width} * height < PictureCache::kLeastPixels) return decode();
  // Inflating and converting a large one costs several times what reading its pixels back does.
  const uint8_t alpha = withAlpha;
  return PictureCache::findOrDecode(kLosslessDecoder, content, {&alpha, 1}, decode, [&](const QImage& kept) {
    if (kept.width() != width || kept.height() != height) throw DecodeError("an image is damaged");
  });
}

QImage ImageReader::decodeLossless(ByteReader& input, int format, int width, int height, bool withAlpha) {
  if (format == kArgb) return unpackArgb(input.rest(), width, height, withAlpha);
  const std::size_t colors = format == kIndexed ? input.u8() + 1 : 0;
  const std::size_t colorSize = withAlpha ? 4 : 3;
  const std::size_t pixelSize = format == kIndexed ? 1 : format == kRgb15 ? 2 : 4;
  const std::size_t rowSize = (width * pixelSize + 3) / 4 * 4;
  const Bytes data = unpack(input.rest(), colors * colorSize + rowSize * height);

  QImage image = PixelBuffer::allocate(width, height, true);
  const uint8_t* pixels = &data[colors * colorSize];
  std::array<QRgb, 256> palette{};  // An index beyond the colours is transparent.
  for (std::size_t i = 0; i < colors; ++i) {
    const uint8_t* color = &data[i * colorSize];
    palette[i] = premultiplied(color[0], color[1], color[2], withAlpha ? color[3] : 255);
  }
  fill(image, [&](int x, int y, QRgb) -> QRgb {
    const uint8_t* pixel = pixels + y * rowSize + x * pixelSize;
    if (format == kIndexed) return palette[*pixel];
    const auto channel = [rgb = pixel[0] << 8 | pixel[1]](int shift) { return (rgb >> shift & 31) * 255 / 31; };
    return qRgb(channel(10), channel(5), channel(0));
  });
  return image;
}

void ImageReader::spend(int width, int height) {
  constexpr int kLongestSide = 8192;
  if (width < 1 || height < 1) throw DecodeError("an image is damaged");
  pixelsLeft_ -= int64_t{width} * height;
  if (pixelsLeft_ < 0 || std::max(width, height) > kLongestSide) throw DecodeError("the images are too large");
}

}  // namespace Movie

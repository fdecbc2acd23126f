/*
 * Reads bit fields, highest bit first, and builds colours, rectangles, matrices and filters from
 * them. A partly used byte is kept between calls, while whole-byte reads take the next unread byte
 * and leave those bits waiting. Records made of bit fields therefore align at their end, and a
 * caller that mixes the two kinds must align as well.
 */
#include "platform/movie/format/RecordReader.h"

#include <algorithm>
#include <cmath>

namespace Movie {
namespace {

// In the order of the file's kind numbers, from 0.
enum FilterKind { kDropShadow, kBlur, kGlow, kBevel, kGradientGlow, kConvolution, kColorMatrix, kGradientBevel };

constexpr double kWidestBlur = 255;
constexpr int kBestQuality = 3;

}  // namespace

// From the byte 0xB0, bits(3) gives 101, or 5, and a following bits(2) gives 10, or 2.
uint32_t RecordReader::bits(int count) {
  uint32_t value = 0;
  for (; count > 0; --count) {
    if (bitsLeft_ == 0) {
      byte_ = u8();
      bitsLeft_ = 8;
    }
    value = value << 1 | (byte_ >> --bitsLeft_ & 1);
  }
  return value;
}

int32_t RecordReader::signedBits(int count) {
  // Shifting up and back down copies the sign bit: five bits 11110 give -2. Zero bits are handled
  // apart, as a shift by 32 is undefined.
  return count == 0 ? 0 : static_cast<int32_t>(bits(count) << (32 - count)) >> (32 - count);
}

Rgba RecordReader::color(bool withAlpha) {
  const ByteView rgb = bytes(3);
  return {static_cast<uint32_t>(rgb[0] << 16 | rgb[1] << 8 | rgb[2]), withAlpha ? u8() / 255.0 : 1};
}

Rect RecordReader::rect() {
  const int size = bits(5);
  const auto next = [&] { return signedBits(size) / kUnitsPerPixel; };
  // The file stores both horizontal edges before the vertical ones.
  const double left = next(), right = next(), top = next(), bottom = next();
  align();
  return {left, top, right - left, bottom - top};
}

Matrix RecordReader::matrix() {
  const auto readPair = [this](double& first, double& second, double unit) {
    const int size = bits(5);
    first = signedBits(size) / unit;
    second = signedBits(size) / unit;
  };
  Matrix matrix;
  // Each pair has a bit width of its own. A pair whose flag is clear is not stored and keeps the
  // matrix's default.
  if (flag()) readPair(matrix.a, matrix.d, 65536);
  if (flag()) readPair(matrix.b, matrix.c, 65536);
  readPair(matrix.tx, matrix.ty, kUnitsPerPixel);
  align();
  return matrix;
}

ColorTransform RecordReader::colorTransform(bool withAlpha) {
  const bool hasOffsets = flag();
  const bool hasFactors = flag();
  const int size = bits(4);
  const auto readChannels = [&](std::array<float*, 4> channels, float unit) {
    for (int i = 0; i < (withAlpha ? 4 : 3); ++i) *channels[i] = signedBits(size) / unit;
  };
  ColorTransform c;
  // The factors come first although their flag comes second. A stored 256 is a factor of 1.
  if (hasFactors) readChannels({&c.red, &c.green, &c.blue, &c.alpha}, 256);
  if (hasOffsets) readChannels({&c.redOffset, &c.greenOffset, &c.blueOffset, &c.alphaOffset}, 1);
  align();
  return c;
}

std::vector<Filter> RecordReader::filters() {
  std::vector<Filter> filters;
  for (int left = u8(); left > 0; --left) {
    switch (const int kind = u8()) {
      case kDropShadow:
      case kGlow: filters.emplace_back(glow(kind == kDropShadow)); break;
      case kBlur:
        filters.emplace_back(BlurFilter{blurSize(), blurSize(), std::clamp(u8() >> 3, 1, kBestQuality)});
        break;
      case kBevel: skip(27); break;
      case kGradientGlow:
      // Filters left out must still be passed over by their exact length, or the next one would be
      // read from the wrong place. Two colours here make 2 * 5 + 19 = 29 bytes.
      case kGradientBevel: skip(u8() * 5 + 19); break;
      case kConvolution: {
        const int columns = u8();
        skip(columns * u8() * 4 + 13);
        break;
      }
      case kColorMatrix: {
        ColorMatrixFilter filter;
        for (double& term : filter.matrix) {
          const float stored = f32();
          // Clamping lets a NaN through, so it is replaced beforehand.
          term = std::isnan(stored) ? 0 : std::clamp(stored, -65536.f, 65536.f);
        }
        filters.emplace_back(filter);
        break;
      }
      // Without a known length, nothing after this filter could be found.
      default: throw DecodeError("unknown filter");
    }
  }
  return filters;
}

GlowFilter RecordReader::glow(bool withOffset) {
  const Rgba paint = color(true);
  // Braces evaluate from left to right, which keeps the two blur sizes in file order.
  GlowFilter glow{.color = paint.color, .alpha = paint.alpha, .blurX = blurSize(), .blurY = blurSize()};
  if (withOffset) {
    const double angle = fixed16();
    const double distance = std::clamp(fixed16(), -kWidestBlur, kWidestBlur);
    // The angle is in radians: angle 0 and distance 4 shift by 4 along x alone.
    glow.offsetX = std::cos(angle) * distance;
    glow.offsetY = std::sin(angle) * distance;
  }
  glow.strength = u16() / 256.0;
  const int flags = u8();
  glow.inner = flags & 0x80;
  glow.knockout = flags & 0x40;
  // The low five bits hold the passes, kept within 1 to 3; the flags above use the top two.
  glow.quality = std::clamp(flags & 0x1F, 1, kBestQuality);
  return glow;
}

double RecordReader::blurSize() { return std::clamp(fixed16(), 0.0, kWidestBlur); }

}  // namespace Movie

/*
 * Applies blurs, glows and colour changes to 32-bit premultiplied images in place, on the CPU. A
 * filter is dispatched by its type: blurs and glows share one box blur that runs over single byte
 * channels, while colour matrices and colour transforms share one loop that hands out straight
 * colours and premultiplies the results. Filter sizes are unscaled, and the scale is applied only
 * as the pixels are worked on.
 */
#include "platform/render/PixelEffects.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

// These loops visit every pixel of every filtered object; under the sanitizers they would dominate a journey's time.
#define PIXEL_LOOP __attribute__((no_sanitize("address", "undefined")))

namespace {

constexpr double kWidestBlur = 255;
constexpr int kMostPasses = 3;

// Treats the image as one run of pixels, which holds because rows of 32-bit pixels have no
// padding.
std::span<QRgb> pixelsOf(QImage& image) {
  return {reinterpret_cast<QRgb*>(image.bits()), static_cast<size_t>(image.width()) * image.height()};
}

// Rounds to the nearest and limits to 0 to 255 before the cast; NaN fails the comparison and gives
// 0.
int toByte(float value) { return value > 0 ? static_cast<int>(std::min(value, 255.f) + 0.5f) : 0; }

// All four channels times factor / 255, two at a time.
PIXEL_LOOP QRgb scaled(QRgb pixel, uint32_t factor) {
  // Each channel gets a 16-bit lane. With a factor of at most 255 a lane reaches 255 * 255 + 128 =
  // 65153, so nothing carries into its neighbour. The second line divides by 255 with rounding:
  // 200 * 128 gives 25728, then 25828 >> 8 = 100.
  const auto pair = [factor](uint32_t channels) {
    const uint32_t product = (channels & 0xFF00FF) * factor + 0x800080;
    return (product + (product >> 8 & 0xFF00FF)) >> 8 & 0xFF00FF;
  };
  return pair(pixel) | pair(pixel >> 8) << 8;
}

double blurReach(double blur, int quality) {
  return std::clamp(blur, 0.0, kWidestBlur) / 2 * std::clamp(quality, 1, kMostPasses);
}

// Averages each of `length` values, `step` apart, over a box whose outermost two values count only in part.
PIXEL_LOOP void blurLine(uint8_t* line, int length, int step, double box, std::vector<int>& scratch) {
  // A box of 4 has whole = 1, inner = 16384 and outer = 8192: three values count fully and the two
  // outermost by half. The box must be wider than 1.
  const double radius = (box - 1) / 2;
  const int whole = static_cast<int>(radius);
  const int inner = static_cast<int>(65536 / box);
  const int outer = (65536 - inner * (2 * whole + 1)) / 2;
  // The zeros on both sides stand for what lies beyond the line, so edges fade out and the sliding
  // sum needs no bounds checks.
  scratch.assign(length + 2 * (whole + 1), 0);
  int* const values = scratch.data() + whole + 1;
  for (int i = 0; i < length; ++i) values[i] = line[i * step];
  int sum = 0;
  for (int i = 0; i <= whole; ++i) sum += values[i];
  for (int i = 0; i < length; ++i) {
    line[i * step] = (sum * inner + (values[i - whole - 1] + values[i + whole + 1]) * outer + 32768) >> 16;
    sum += values[i + whole + 1] - values[i - whole];
  }
}

// Blurs one channel, whose values lie `step` bytes apart.
void blurChannel(uint8_t* first, QSize size, int step, const BlurFilter& blur, double scale) {
  const double across = std::min(blur.blurX, kWidestBlur) * scale;
  const double down = std::min(blur.blurY, kWidestBlur) * scale;
  const int row = size.width() * step;
  std::vector<int> scratch;
  for (int pass = 0; pass < std::clamp(blur.quality, 1, kMostPasses); ++pass) {
    // Each pass reads what the one before wrote, so more passes give a smoother falloff. A box of
    // 1 or less would change nothing and is skipped.
    for (int y = 0; across > 1 && y < size.height(); ++y)
      blurLine(first + y * row, size.width(), step, across, scratch);
    for (int x = 0; down > 1 && x < size.width(); ++x) blurLine(first + x * step, size.height(), row, down, scratch);
  }
}

void applyFilter(QImage& image, const BlurFilter& blur, double scale) {
  for (int channel = 0; channel < 4; ++channel) blurChannel(image.bits() + channel, image.size(), 4, blur, scale);
}

// The picture's alpha, moved by the glow's offset and blurred.
PIXEL_LOOP std::vector<uint8_t> haloOf(QImage& image, const GlowFilter& glow, double scale) {
  const int width = image.width();
  const int height = image.height();
  // The limit keeps the loops below within the picture: an offset of a whole width or more leaves
  // the halo empty.
  const int dx = static_cast<int>(std::clamp<double>(std::round(glow.offsetX * scale), -width, width));
  const int dy = static_cast<int>(std::clamp<double>(std::round(glow.offsetY * scale), -height, height));
  const QRgb* const pixels = pixelsOf(image).data();
  std::vector<uint8_t> halo(static_cast<size_t>(width) * height);
  uint8_t* const alphas = halo.data();
  for (int y = std::max(dy, 0), bottom = height + std::min(dy, 0); y < bottom; ++y) {
    for (int x = std::max(dx, 0), right = width + std::min(dx, 0); x < right; ++x) {
      alphas[y * width + x] = pixels[(y - dy) * width + x - dx] >> 24;
    }
  }
  blurChannel(alphas, image.size(), 1, {glow.blurX, glow.blurY, glow.quality}, scale);
  return halo;
}

PIXEL_LOOP void applyFilter(QImage& image, const GlowFilter& glow, double scale) {
  // One premultiplied shade for each halo value. With strength 2 and a glow alpha of 0.5, a halo
  // value of 100 gives density 200 and a shade of alpha 100. An inner glow inverts the halo, so it
  // is strongest where the blurred shape is thin.
  QRgb shades[256];
  for (int alpha = 0; alpha < 256; ++alpha) {
    const double density = std::min((glow.inner ? 255 - alpha : alpha) * glow.strength, 255.0);
    shades[alpha] = scaled(glow.color | 0xFF000000, toByte(density * glow.alpha));
  }
  // Has to be taken before the loop overwrites the alphas it is made from.
  const std::vector<uint8_t> halo = haloOf(image, glow, scale);
  const uint8_t* next = halo.data();
  for (QRgb& pixel : pixelsOf(image)) {
    const QRgb shade = shades[*next++];
    const uint32_t alpha = pixel >> 24;
    const QRgb kept = glow.knockout ? 0 : glow.inner ? scaled(pixel, 255 - (shade >> 24)) : pixel;
    // An outer glow shows only through what the picture leaves uncovered; an inner one covers the
    // picture but keeps to its alpha. Premultiplied input keeps each sum within 255, so no channel
    // spills into the next.
    pixel = kept + scaled(shade, glow.inner ? alpha : 255 - alpha);
  }
}

// Passes each pixel that is not clear through a function of straight colours.
template <class Change>
PIXEL_LOOP void recolor(QImage& image, Change change) {
  // Runs of equal pixels are converted once. Starting from 0 is no false match, since clear pixels
  // are skipped.
  QRgb before = 0;
  QRgb after = 0;
  for (QRgb& pixel : pixelsOf(image)) {
    if (pixel == 0) continue;
    if (pixel != before) after = qPremultiply(change(qUnpremultiply(pixel)));
    before = pixel;
    pixel = after;
  }
}

void applyFilter(QImage& image, const ColorMatrixFilter& filter, double) {
  recolor(image, [matrix = filter.matrix.data()](QRgb in) PIXEL_LOOP {
    int out[4];
    for (int channel = 0; channel < 4; ++channel) {
      // Four factors for red, green, blue and alpha, then an offset in steps of 0 to 255: a red
      // row of 0.5, 0, 0, 0, 20 turns red 100 into 70.
      const double* const row = matrix + channel * 5;
      out[channel] =
          toByte(row[0] * qRed(in) + row[1] * qGreen(in) + row[2] * qBlue(in) + row[3] * qAlpha(in) + row[4]);
    }
    return qRgba(out[0], out[1], out[2], out[3]);
  });
}

}  // namespace

namespace PixelEffects {

// How far a filter can spread beyond the picture, before scaling, as one distance for all sides: a
// glow with blurs 10 and 4, quality 2 and an offset of 3 reaches 10 + 3 = 13.
double reach(const Filter& filter) {
  if (const auto* blur = std::get_if<BlurFilter>(&filter)) {
    return blurReach(std::max(blur->blurX, blur->blurY), blur->quality);
  }
  if (const auto* glow = std::get_if<GlowFilter>(&filter)) {
    return blurReach(std::max(glow->blurX, glow->blurY), glow->quality) +
           std::max(std::abs(glow->offsetX), std::abs(glow->offsetY));
  }
  return 0;
}

void apply(QImage& image, const Filter& filter, double scale) {
  std::visit([&](const auto& kind) { applyFilter(image, kind, scale); }, filter);
}

// Takes and returns a straight colour, not a premultiplied one.
uint32_t transformed(uint32_t argb, const ColorTransform& c) {
  return qRgba(toByte(qRed(argb) * c.red + c.redOffset), toByte(qGreen(argb) * c.green + c.greenOffset),
               toByte(qBlue(argb) * c.blue + c.blueOffset), toByte(qAlpha(argb) * c.alpha + c.alphaOffset));
}

void transform(QImage& image, const ColorTransform& color) {
  recolor(image, [&color](QRgb argb) { return transformed(argb, color); });
}

// The picture must lie wholly inside the target at that place, and the coverage must be at least
// as large as the picture. Only the coverage's alpha counts: at 64, the result is 64 parts picture
// and 191 parts target.
PIXEL_LOOP void mixInto(QImage& target, QPoint at, const QImage& picture, const QImage& coverage) {
  for (int y = 0; y < picture.height(); ++y) {
    QRgb* const to = reinterpret_cast<QRgb*>(target.scanLine(at.y() + y)) + at.x();
    const QRgb* const from = reinterpret_cast<const QRgb*>(picture.scanLine(y));
    const QRgb* const cover = reinterpret_cast<const QRgb*>(coverage.scanLine(y));
    for (int x = 0, width = picture.width(); x < width; ++x) {
      const uint32_t share = cover[x] >> 24;
      to[x] = scaled(from[x], share) + scaled(to[x], 255 - share);
    }
  }
}

}  // namespace PixelEffects

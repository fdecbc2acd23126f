/*
 * Keeps one picture of some content and lays it over the same area again for as long as `serves`
 * agrees. Until the first `renew`, `scale_` is 0 and nothing is served.
 */
#include "platform/render/Raster.h"

#include <algorithm>
#include <cmath>

#include "platform/display/BitmapData.h"
#include "platform/display/Canvas.h"
#include "platform/render/Projection.h"

namespace {

// Larger content is rasterised more coarsely.
constexpr double kLongestSide = 4090;
constexpr double kMostPixels = 8e6;

}  // namespace

bool Raster::serves(Canvas& canvas, uint64_t version) const {
  return scale_ > 0 && version == version_ && canvas.accepts(scale_);
}

void Raster::renew(const Canvas& canvas, uint64_t version, const Rect& bounds,
                   const std::function<void(BitmapData&, const Matrix&)>& paint) {
  version_ = version;
  // The canvas's scale is kept, even if the pixels turn out coarser; otherwise `accepts` would see
  // a stretch and could have large content made anew each time.
  scale_ = canvas.scale();
  pixels_.reset();
  if (bounds.isEmpty()) return;
  // Bounds of 8180 by 100 at scale 1 get 4090 / 8180 = 0.5.
  const double scale = std::min({scale_, kLongestSide / std::max(bounds.width, bounds.height),
                                 std::sqrt(kMostPixels / (bounds.width * bounds.height))});
  const Rect box = enclosingPixels(Matrix::scaling(scale, scale).map(bounds));
  if (box.isEmpty()) return;
  const Matrix toPixels{scale, 0, 0, scale, -box.x, -box.y};
  pixels_ = make<BitmapData>(static_cast<int>(box.width), static_cast<int>(box.height));
  // Maps the box back after its rounding outwards, so that the picture is not squeezed into
  // `bounds`.
  area_ = toPixels.inverted().map(pixels_->rect());
  paint(*pixels_, toPixels);
}

void Raster::paint(Canvas& canvas) const {
  if (pixels_) canvas.drawPixels(*pixels_, pixels_->rect(), area_, {.snap = true});
}

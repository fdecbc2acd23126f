// A coarse copy of a picture's alpha, so that something of irregular shape reacts only where it is opaque.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/base/Ref.h"

class Texture;

class PixelHitArea : public RefCounted {
 public:
  static constexpr int kSolidAlpha = 51;

  // `sampling` is the map's cells per unit of the picture.
  explicit PixelHitArea(const Texture& picture, double sampling = 0.1);

  // Sizes and points are in the picture's units, trimmed border included.
  double width() const { return bounds_.width; }
  double height() const { return bounds_.height; }
  // From 0 to 255; 0 outside the picture.
  int alphaAt(Point point) const;
  bool contains(Point point) const { return alphaAt(point) >= kSolidAlpha; }

 private:
  Rect bounds_;
  int columns_;
  int rows_;
  std::vector<uint8_t> alphas_;
};

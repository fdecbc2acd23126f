// What a display object draws its own content on, in its own coordinates. Place, alpha, blending, masks and filters
// are the renderer's business.
#pragma once

#include <cstdint>

#include "platform/base/Geometry.h"

class BitmapData;

struct QuadStyle {
  uint32_t tint = 0xFFFFFF;
  bool turned = false;  // The source area holds the picture turned a quarter clockwise.
  bool snap = false;    // Rasterised for this scale: align it with the screen's pixels where possible.
};

class Canvas {
 public:
  // Screen pixels per unit of the object, for content that is rasterised.
  virtual double scale() const = 0;
  // Whether a raster made at that scale may be shown again. While an object is being scaled, a near one will do.
  virtual bool accepts(double rasterScale) { return rasterScale == scale(); }
  // Whether the content is wanted as a mask, in which every fill is opaque.
  virtual bool isMask() const { return false; }
  virtual void drawPixels(const BitmapData& pixels, const Rect& source, const Rect& target, QuadStyle style = {}) = 0;
  virtual void fill(const Rect& target, uint32_t color, double alpha) = 0;

 protected:
  ~Canvas() = default;
};

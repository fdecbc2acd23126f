// A picture of some content, made for one scale and kept until the content changes.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/base/Geometry.h"
#include "platform/base/Ref.h"

class BitmapData;
class Canvas;

class Raster {
 public:
  // Whether the picture shows this version of the content, sharply enough for the canvas.
  bool serves(Canvas& canvas, uint64_t version) const;
  // Makes the picture anew. `paint` gets a clear buffer and the transform from the content's coordinates to its pixels.
  void renew(const Canvas& canvas, uint64_t version, const Rect& bounds,
             const std::function<void(BitmapData&, const Matrix&)>& paint);
  void paint(Canvas& canvas) const;

 private:
  Ref<BitmapData> pixels_;  // Empty for content without an area.
  Rect area_;
  double scale_ = 0;
  uint64_t version_ = 0;
};

// A vector drawing without children.
#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Graphics.h"

// Joins a display object to a single drawing held by value, so the reference that graphics() gives
// out is good for no longer than the shape itself lives.
class Shape : public DisplayObject {
 public:
  Shape() = default;
  // A filled rectangle.
  explicit Shape(const Rect& rect, uint32_t color = 0, double alpha = 1);
  void dispose() override;

  Graphics& graphics() { return graphics_; }

  Rect contentBounds() const override;
  bool contentContains(Point local) const override;
  void paint(Canvas& canvas) const override;
  uint64_t contentStamp() const override;

 private:
  Graphics graphics_;
};

// Vector drawing. The outlines of one fill combine even-odd, so a shape drawn inside another is a hole.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/base/Ref.h"

class BitmapData;
class Canvas;

struct GradientStop {
  double at = 0;  // From 0 to 1.
  uint32_t color = 0;
  double alpha = 1;
};

class Graphics {
 public:
  Graphics();
  Graphics(const Graphics& other);
  Graphics& operator=(const Graphics& other);
  ~Graphics();

  Graphics& clear();
  Graphics& beginFill(uint32_t color, double alpha = 1);
  Graphics& beginLinearGradientFill(std::vector<GradientStop> stops, Point from, Point to);
  // `transform` maps the gradient's own space, in which it runs from x = -1 to 1 or out to radius 1.
  Graphics& beginGradientFill(std::vector<GradientStop> stops, const Matrix& transform, bool radial = false);
  Graphics& beginBitmapFill(Ref<BitmapData> pixels, const Matrix& transform = {}, bool repeat = true);
  Graphics& endFill();
  Graphics& lineStyle(double thickness, uint32_t color = 0, double alpha = 1);
  Graphics& noLine();

  Graphics& moveTo(double x, double y);
  Graphics& lineTo(double x, double y);
  Graphics& curveTo(double controlX, double controlY, double x, double y);
  Graphics& drawRect(double x, double y, double width, double height);
  Graphics& drawRect(const Rect& r) { return drawRect(r.x, r.y, r.width, r.height); }
  // `corner` is the diameter of the rounding.
  Graphics& drawRoundRect(double x, double y, double width, double height, double corner);
  Graphics& drawCircle(double x, double y, double radius);
  Graphics& drawEllipse(double x, double y, double width, double height);
  // One filled rectangle: the commonest drawing of all.
  Graphics& fillRect(const Rect& r, uint32_t color, double alpha = 1) {
    return beginFill(color, alpha).drawRect(r).endFill();
  }

  Rect bounds() const;
  // Whether the point is on what was drawn. A fill of alpha 0 counts.
  bool contains(Point point) const;
  // How opaque the drawing is at a point: the most of its fills' and lines' opacities there, 1 for a gradient or a
  // picture, 0 where nothing is drawn.
  double opacityAt(Point point) const;
  void paint(Canvas& canvas) const;
  uint64_t stamp() const;

 private:
  struct Drawing;
  std::unique_ptr<Drawing> drawing_;
};

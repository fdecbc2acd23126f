// A rectangle of one colour. Setting its width or height scales it.
#pragma once

#include "platform/display/DisplayObject.h"

class Quad : public DisplayObject {
 public:
  Quad(double width, double height, uint32_t color = 0xFFFFFF);

  // On an image it is a tint, by which the picture is multiplied.
  uint32_t color() const { return color_; }
  void setColor(uint32_t color);

  Rect contentBounds() const override { return {0, 0, box_.width, box_.height}; }
  void paint(Canvas& canvas) const override;

 protected:
  void setBox(Size box);

 private:
  Size box_;
  uint32_t color_;
};

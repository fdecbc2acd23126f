// A texture stretched to any size with its corners unchanged. Setting its width or height resizes it.
#pragma once

#include "platform/texture/Image.h"

class Scale9Image : public Image {
 public:
  // `middle` is the part of the texture that stretches both ways.
  Scale9Image(Ref<Texture> texture, const Rect& middle);

  void setWidth(double width) override;
  void setHeight(double height) override;
  void paint(Canvas& canvas) const override;

 private:
  Rect middle_;
};

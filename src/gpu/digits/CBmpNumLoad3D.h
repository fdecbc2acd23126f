// A number in one of the digit styles, whose strip comes through the shared sheet. It is blank until then.
#pragma once

#include "gpu/digits/CBmpNum3D.h"

struct DigitStyle;

class CBmpNumLoad3D : public CBmpNum3D {
 public:
  explicit CBmpNumLoad3D(const std::string& text, int style = 0);

  void update(const std::string& text) override;
  // A new image that becomes the plus turned into a cross, centred on its position.
  Ref<Image> getMultipleSign();

  // One cell for each character, known before the strip is in. Setting the width scales nothing.
  double width() const override { return width_; }
  void setWidth(double width) override { width_ = width; }
  double height() const override;

 private:
  CBmpNumLoad3D(const std::string& text, const DigitStyle& style);

  const DigitStyle& style_;
  double width_ = 0;
};

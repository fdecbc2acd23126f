// A ticker on a translucent strip, which shows only while texts run.
#pragma once

#include "ui/base/RSprite.h"

class ScrollTextMovie;

class ScrollMsgBar : public RSprite {
 public:
  ScrollMsgBar();

  void addText(std::string html);

  // Fixed, so that screens can centre the strip before its picture has loaded.
  double width() const override { return 708; }
  double height() const override { return 28; }

 private:
  Ref<ScrollTextMovie> ticker_;
};

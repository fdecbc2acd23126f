// Base of the voyage's counter widgets: a label picture with a number beside it, redrawn on every change of the
// voyage counters. A widget says only what its number reads and what follows it.
#pragma once

#include <string>

#include "ui/base/RSprite.h"

class ComCounter : public RSprite {
 public:
  ComCounter(std::string picture, Point numberAt, LabelStyle style);

 protected:
  // Draws at once; the subclass calls it last in its constructor.
  void start();
  // The number's html.
  virtual std::string text() const = 0;
  // After each redraw, with the number's right edge.
  virtual void placeAfter(double numberRight) {}

  const Ref<TextField>& number() const { return number_; }

 private:
  void redraw();

  Ref<TextField> number_;
};

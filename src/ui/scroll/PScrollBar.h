// A thin indicator of a window's share of its content and of the scroll position. It hides a second after a change.
#pragma once

#include "platform/display/Shape.h"
#include "ui/scroll/Axis.h"

class PScrollBar : public Shape {
 public:
  PScrollBar(Axis axis, double thickness, uint32_t color, double alpha);

  // `track` is the whole length; the other two run from 0 to 1.
  void show(double track, double share, double position);

  Axis axis() const { return axis_; }
  double barWidth() const { return thickness_; }

 private:
  const Axis axis_;
  const double thickness_;
  const uint32_t color_;
  UniqueHandle hiding_;
};

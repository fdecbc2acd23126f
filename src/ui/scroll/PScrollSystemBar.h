// A PScroll with an indicator inside the window's right or bottom edge, shown while the content moves.
#pragma once

#include "ui/scroll/PScroll.h"

class PScrollBar;

class PScrollSystemBar : public PScroll {
 public:
  using PScroll::PScroll;

  // Does nothing when there is an indicator already. The track follows the window when that is resized.
  void showScrollBar(double length, double width = 10, uint32_t color = 0x530E06, double barAlpha = 0.8,
                     Axis axis = MOVE_UP_DOWN);
  void hideScrollBar();

 private:
  void moved() override;

  Ref<PScrollBar> bar_;
  double track_ = 0;
  Size windowOfTrack_;
};

// The arrows above and below a hall's list of buttons: each slides the list a step, and greys where the list can slide
// no further that way, after a drag and its glide as well.
#pragma once

#include "platform/base/Job.h"
#include "platform/base/Ref.h"

class CBigImages;
class PBmpButton;
class RSprite;
class RVScrollBar;

namespace achievement {

class StepArrows {
 public:
  struct Places {
    double width, height;  // Of the list's frame, which the arrows stand at the top and bottom of.
    double step;           // How far a tap slides the list.
    double end;            // The lowest the list's content goes.
  };
  // Adds both arrows to the list, which owns what they run.
  StepArrows(RSprite& list, const Ref<CBigImages>& sheet, Ref<RVScrollBar> scroller, Places places);

  // Slides the list's content to y, within its ends.
  void slideTo(double y);

 private:
  void show(double y);
  void follow();

  RSprite& list_;
  Ref<RVScrollBar> scroller_;
  Places places_;
  Ref<PBmpButton> up_, down_;
  UniqueHandle following_;
};

}  // namespace achievement

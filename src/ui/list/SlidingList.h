// The part of PMoveBoxPanel and its vertical twin that does not depend on the boxes' type: a dragged strip of boxes
// behind a window, two arrows, and one selected box.
#pragma once

#include <array>

#include "ui/list/SlidingBox.h"
#include "ui/scroll/PressTracker.h"

class PSwfLoaderButton;
class Shape;

struct SlidingLayout {
  Size box;
  int showNum = 1;  // Boxes in view at once.
  double gap = 0;
};

class SlidingList : public RUIComponent {
 public:
  // Another box has been selected.
  static constexpr EventType<> EVENT_BOX_CHANGE{"event_box_change"};
  // Where the window begins, leaving room for the first arrow.
  static constexpr double kWindowStart = 59;

  // Selects the box with that `index` and slides it into view; without one, the first.
  void setIndex(int index);
  // Leaves no box selected, so that a tap on the one that was selected chooses it again.
  void clearSelection();
  // Nudges the strip, as a hint that it can be dragged.
  void slip();
  // Makes the enabled arrows bob, about where they stand now.
  void setYoyo(bool bobs);
  // These move an arrow for good: it returns there whenever it is disabled.
  void setBtnPrevX(double home);
  void setBtnNextX(double home);
  void resizeWindow(double length);

  const Ref<PSwfLoaderButton>& btnPrev() const { return arrows_[0].button; }
  const Ref<PSwfLoaderButton>& btnNext() const { return arrows_[1].button; }
  const Ref<RSprite>& strip() const { return strip_; }

  bool autoSelectFirst = true;
  bool autoComple = false;         // Fills the window up with empty boxes.
  bool isInit = true;              // New entries get new boxes; when off, the boxes are reused by position.
  bool openAutoChange = false;     // An arrow also moves the selection.
  bool openSlideWhenLess = false;  // The strip can be dragged even when all boxes fit.

 protected:
  SlidingList(Axis axis, const SlidingLayout& layout, bool isAutoCenter);

  const std::vector<Ref<SlidingBox>>& boxes() const { return boxes_; }
  const Ref<SlidingBox>& selectedBox() const { return selected_; }
  void insertBox(int position, const Ref<SlidingBox>& box);
  // Disposes boxes from a position on, or the one at it.
  void truncateBoxes(int count);
  void removeBox(int position);
  void layOut();
  // After new entries: back to the start, with the first box selected.
  void restart();

 private:
  struct Arrow {
    Ref<PSwfLoaderButton> button;
    double home = 0;
    UniqueHandle bob;
  };

  void buildArrows();
  void updateBtnArrowStatus();
  void setArrowEnabled(Arrow& arrow, bool enabled, double bobDistance);
  void step(int direction);
  bool wheel(double distance);
  void choose(SlidingBox& box);
  void press();
  void release();
  void slideTo(double position, Duration time, Action then = {});
  bool canSlide() const;
  double pitch() const { return axis_.of(layout_.box) + layout_.gap; }
  double stripPosition() const { return axis_.of(strip_->position()); }
  double start() const;
  double end() const;

  const Axis axis_;
  const SlidingLayout layout_;
  const bool isAutoCenter_;
  double windowLength_ = 0;
  Ref<RSprite> strip_;
  Ref<Shape> window_;
  std::array<Arrow, 2> arrows_;
  bool bobs_ = false;
  std::vector<Ref<SlidingBox>> boxes_;
  Ref<SlidingBox> selected_;
  PressTracker press_;
  double pressedAt_ = 0;
};

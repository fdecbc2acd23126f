// Shows one of several ready pages at a time, turned by arrows, by swipes or by itself. Its pictures come from the
// start-up folder, so it works before the assets have arrived.
#pragma once

#include "ui/base/RUIComponent.h"

class RButton;

class PMoveObjectList : public RUIComponent {
 public:
  // When a page has slid into place, and when the pages are replaced.
  static constexpr EventType<> EVENT_MOVE_PAGE{"event_move_page"};

  enum class Marker { None, Dots, Text };
  struct Options {
    double pageWidth = 0;
    Size window;
    Marker marker = Marker::Dots;
    bool showBtn = true;  // Without arrows, nothing turns the pages.
    bool isSound = true;
    bool isYoyo = false;  // The arrows bob, and the last page does not lead on to the first.
  };

  PMoveObjectList(std::vector<Ref<DisplayObject>> pages, const Options& options);

  // Without `isDispose` the former pages stay whole, to be shown again.
  void update(std::vector<Ref<DisplayObject>> pages, bool isDispose = true);
  void startAutoPlay();

  int index() const { return index_; }
  const Ref<RButton>& btnLeft() const { return left_; }
  const Ref<RButton>& btnRight() const { return right_; }

 private:
  const Ref<RButton>& arrow(int direction) const { return direction < 0 ? left_ : right_; }
  double arrowHome(int direction) const;
  void turn(int direction);
  void showPlace();
  void showMarker();

  const Options options_;
  Ref<RSprite> strip_;
  Ref<RSprite> marker_;
  Ref<RButton> left_;
  Ref<RButton> right_;
  int index_ = 0;
  int playDirection_ = 1;
  UniqueHandle play_;
};

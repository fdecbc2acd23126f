// One chapter's title in the chapter strip. Its position is the point about which it grows.
#pragma once

#include "ui/base/RSprite.h"

class TitleItem : public RSprite {
 public:
  // The next chapter is grey and takes no taps.
  TitleItem(CBigImages& sheet, int id, bool isNext, double x);

  int id() const { return id_; }
  bool isNext() const { return isNext_; }
  // Sizes the title by its nearness to the middle of the strip's window.
  void update();
  void showSelected(bool selected);

 private:
  int id_;
  bool isNext_;
};

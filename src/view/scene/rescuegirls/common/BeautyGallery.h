// What the two beauty panels share: the frame, and the four portraits placed one every 400 ms, each fading in, then
// the typed text.
#pragma once

#include <functional>

#include "ui/base/RSprite.h"

namespace rescuegirls {

class ItemGirl;
class TxtMovie;

class BeautyGallery : public RSprite {
 public:
  static constexpr Size kBlock{960, 550};
  static constexpr double kPortraitX[] = {0, 220, 380, 550};
  static constexpr auto kPortraitStep = 400ms;

  // `freed` says which beauties show free; `onTap` takes a tap on a portrait; `onTyped` runs when the text is done.
  BeautyGallery(int openNum, std::function<void(ItemGirl&)> onTap, Action onTyped);

 private:
  void addPortrait();

  int openNum_;
  int added_ = 0;
  std::function<void(ItemGirl&)> onTap_;
  Action onTyped_;
  UniqueHandle timer_;
};

}  // namespace rescuegirls

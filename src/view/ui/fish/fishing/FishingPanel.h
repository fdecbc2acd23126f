// The river view of the pond: the background, the cast, the bite with its two-second strike window, the pull and the
// net. It decides the round's timing and reports through its callbacks; it sends nothing.
#pragma once

#include <functional>

#include "ui/base/RSprite.h"

class FishMovieClip;
class FishMovieWang;
class PCountdown;

class FishingPanel : public RSprite {
 public:
  static constexpr Duration kBiteAfter = 1s;
  static constexpr int kStrikeSeconds = 2;

  FishingPanel(int scene, Action onCaught, Action onEscaped);
  void dispose() override;

  void begin(int place);
  void initFish();
  void saWang(Action onDone);

  // Where the strike target stands for a cast at a place.
  static Point targetOf(int place);

 private:
  void bite();
  void strike();
  void escape();
  void blink();
  void stopHint();

  int scene_;
  Action onCaught_;
  Action onEscaped_;
  Ref<FishMovieClip> throws_;
  Ref<RSprite> target_;
  Ref<DisplayObject> hint_;
  Ref<PCountdown> biteClock_;
  Ref<PCountdown> strikeClock_;
  UniqueHandle blinking_;
  Ref<FishMovieWang> net_;
};

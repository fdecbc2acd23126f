// The cards that show what automatic and batch capture caught: one card that slides in and turns over for each
// automatic search, and a fan of up to twenty that settles and flies off for a batch. It lives in the valley's cover.
#pragma once

#include <vector>

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

class CBigImages;
class FlipBack;
class RFlipCard;

class AutoCaptureAwardShow : public RSprite {
 public:
  static constexpr int kCards = 20;

  static AutoCaptureAwardShow& getInstance() { return singleton<AutoCaptureAwardShow>(); }
  // Where card i of the fan ends on a stage that wide.
  static double slotX(int index, double stageWidth);

  void setUp(Sprite& holder, double xPos, double yPos, Ref<CBigImages> sheet);
  void show(const Value& result);
  void showTwenty(const Value& answer);
  void dispose() override;

 private:
  struct Card {
    Ref<RFlipCard> card;
    Ref<FlipBack> face;
    double slot = 0;    // Its place in the fan.
    double settle = 0;  // Its step as the fan settles.
  };

  Card makeCard(const std::string& front);
  void landed(int count, int total);
  void flyOff(int total);
  void ended();

  Weak<Sprite> holder_;
  double xPos_ = 0, yPos_ = 0;
  Ref<CBigImages> sheet_;
  Card single_;
  Ref<RSprite> fan_;
  std::vector<Card> cards_;
  int landed_ = 0, flown_ = 0;
  UniqueHandle wait_;
};

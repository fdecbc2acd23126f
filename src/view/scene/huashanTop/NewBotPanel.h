// The ladder's counters: challenges left with their purchase, and the cool-down with its clearing for gold.
#pragma once

#include "ui/base/RSprite.h"
#include "view/scene/huashanTop/HuashanSubject.h"

class CBmpNumEasy;
class PCountdown;
class PSwfLoaderButton;

class NewBotPanel : public RSprite, public IObserver {
 public:
  static constexpr char kPrice[] = "LadderService.needGoldToPk";
  static constexpr char kBuy[] = "LadderService.buyChallengingTimes";
  static constexpr char kClearPrice[] = "LadderService.buyCD";
  static constexpr char kClear[] = "LadderService.clearCdPay";

  NewBotPanel();

  void update(const HuaShanTopData& data) override;
  void onPlusHandler();
  void killCDHandler();

  // "MM:SS", with the hours in front once there are any.
  static std::string clockText(int seconds);
  bool clearShown() const;

 private:
  void drawClock(int seconds, int style);
  void cooledDown();

  Ref<CBmpNumEasy> left_;
  Ref<CBmpNumEasy> clock_;
  Ref<PSwfLoaderButton> clear_;
  Ref<PCountdown> countdown_;
  double clockX_ = 0, clockY_ = 0;
};

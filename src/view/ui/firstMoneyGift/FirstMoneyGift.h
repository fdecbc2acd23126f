// The first-charge gift: what the first top-up of gold brings, and either the way to the top-up offers or the claim.
#pragma once

#include "ui/base/RSprite.h"

class PAlertPanel;
class PBmpButton;
class Value;

class FirstMoneyGift : public RSprite {
 public:
  static constexpr char SERVICE_FIRST_PAY_PAGE[] = "ActivityService.firstPayPage";
  static constexpr char SERVICE_FIRST_PAY_REWARD[] = "ActivityService.firstPayReward";
  static constexpr int kPerRow = 5;

  FirstMoneyGift();

  void callBack(const std::string& type, const Value& content);

 private:
  void build();
  void claim();

  Ref<CBigImages> sheet_;
  Weak<PAlertPanel> dialog_;
  Ref<PBmpButton> claim_;
};

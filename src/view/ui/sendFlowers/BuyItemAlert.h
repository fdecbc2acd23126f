// The purchase of flowers for silver or gold: a count within what the player can pay, the cost and what is left.
#pragma once

#include "ui/base/RSprite.h"

class PAlertPanel;
class LfRtSeletPanel;

class BuyItemAlert : public RSprite {
 public:
  static constexpr char kBuyFlower[] = "FlowerService.buyFlower";
  static constexpr int kMostAtOnce = 100;

  struct Offer {
    std::string sendKey;
    int payType = 0;  // 0 silver, any other gold.
    int price = 0;
    int id = 0;  // The icon.
    std::string name;
    int itemType = 0;  // The flower kind.
  };

  // The largest count the player may buy: what the balance pays for, for silver also no more than the purchases
  // left, and never more than a hundred.
  static int largestCount(const Offer& offer, double balance, int purchasesLeft);

  explicit BuyItemAlert(Offer data);

 private:
  void confirm();

  Offer offer_;
  Weak<PAlertPanel> dialog_;
  Ref<LfRtSeletPanel> chooser_;
};

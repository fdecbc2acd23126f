// The purchase of voyage tokens for gold, at the price of the voyage state: a count within what the gold pays for,
// the cost and what is left.
#pragma once

#include "ui/base/RSprite.h"

class PAlertPanel;
class LfRtSeletPanel;

class ComBuyHhlAlert : public RSprite {
 public:
  static constexpr char BUY_TOKEN[] = "ShippingService.buyToken";
  static constexpr int kMostAtOnce = 100;
  static constexpr int kFirstCount = 5;

  // What the gold pays for (0 at a price of 0), and the count the chooser starts at and its highest.
  struct Counts {
    int first;
    int most;
  };
  static Counts counts(double gold, int price);

  // Builds and queues the dialog.
  ComBuyHhlAlert();

 private:
  void confirm();
  void showCost(double count);

  int price_;
  double gold_;
  Weak<PAlertPanel> dialog_;
  Ref<LfRtSeletPanel> chooser_;
  std::function<void(double cost, double left)> footer_;
};

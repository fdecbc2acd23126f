// The purchase of escort protection: a one-day and a one-week grade, each paid for with a convoy token when the
// player holds one, else with gold.
#pragma once

#include <functional>

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

class CBigImages;
class PAlertPanel;

class ConvoyBuyPanel : public RSprite {
 public:
  static constexpr char BUY_PROTECT[] = "ShippingService.buyProtect";
  static constexpr char kType[] = "buyShip";
  static constexpr char kGoldKey[] = "buyShipBackFun";

  ConvoyBuyPanel();

  // Loads the sheet, then builds and queues the dialog for a station answer.
  void show(const Value& station);
  // Called once the dialog has closed, bought or not.
  void addCloseFun(Action onClose) { onClose_ = std::move(onClose); }
  void dispose() override;

  // Whether a grade row [id, gold, tokens] is paid with a token.
  static bool paysByToken(const Value& grade) { return grade[2].toInt() > 0; }
  // False, and the top-up offered, when the gold does not cover the grade.
  static bool canPayGold(const Value& grade, double gold);

 private:
  class ShipButton;

  void build();
  void choose(int type);
  void buy(bool byToken);
  void closePath();

  Value station_;
  Value pending_;
  Ref<CBigImages> sheet_;
  Ref<ShipButton> day_;
  Ref<ShipButton> week_;
  Weak<PAlertPanel> dialog_;
  Action onClose_;
  bool closed_ = false;
};

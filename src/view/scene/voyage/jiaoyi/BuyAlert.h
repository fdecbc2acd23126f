// The purchase dialog of a market goods: a count within the tickets, the free room and the purchase limit, with the
// volume and cost of that count. The server's answer sets the counters and the market is asked for again.
#pragma once

#include "ui/base/RSprite.h"
#include "view/scene/voyage/jiaoyi/TradeRules.h"

class LfRtBotPanel;
class LfRtSeletPanel;
class PAlertPanel;
class TextField;
struct CityGoodData;

class BuyAlert : public RSprite {
 public:
  static constexpr char BUY_GOODS[] = "ShippingService.buyGoods";
  static constexpr char kQueue[] = "voyage_jiaoyi_buy_alert";
  static constexpr int kWidth = 725, kHeight = 490;

  // Builds, fills and queues the dialog; it keeps the record for its whole life.
  explicit BuyAlert(Ref<CityGoodData> goods);

  const Ref<LfRtSeletPanel>& chooser() const { return chooser_; }
  const Weak<PAlertPanel>& dialog() const { return dialog_; }

 private:
  void showTotals(int count);
  // Floats the first failing check; true when all pass.
  bool checks() const;
  void confirm();

  Ref<CityGoodData> goods_;
  TradeRules::Purchase purchase_;
  double tickets_ = 0;
  Ref<LfRtSeletPanel> chooser_;
  Ref<TextField> volume_;
  Ref<LfRtBotPanel> cost_;
  Weak<PAlertPanel> dialog_;
};

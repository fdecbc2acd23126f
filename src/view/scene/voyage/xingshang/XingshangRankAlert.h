// The reward dialog of the wealth ranking: yesterday's or last week's final places with their rewards, and the
// player's own reward, taken once.
#pragma once

#include "ui/base/RSprite.h"

class PAlertPanel;
class PBmpButton;
struct MoneyTopRecord;

class XingshangRankAlert : public RSprite {
 public:
  static constexpr char GET_MONEY_TOP_AWARD[] = "ShippingService.getMoneyTopAward";
  static constexpr char kQueue[] = "xingshang_award_rank_alert";

  // Opens at once; the record is the window's own and may be absent.
  XingshangRankAlert(int period, Ref<MoneyTopRecord> record);

  const Ref<PBmpButton>& takeButton() const { return take_; }

 private:
  void take();

  int period_;
  Ref<MoneyTopRecord> record_;
  Ref<PBmpButton> take_;
  Weak<PAlertPanel> dialog_;
};

// The price-control dialog: the city's goods whose price may be pushed down or up, for a price-control card or, with
// none, for gold. The changed row redraws at once; closing after a change asks for the market again.
#pragma once

#include <vector>

#include "ui/base/RSprite.h"

class ItemCtrl;
class Value;
class PAlertPanel;
struct CityGoodData;
struct ShopData;

class CtrlAlert : public RSprite {
 public:
  static constexpr char START_GAMBLE[] = "ShippingService.startGamble";
  static constexpr char kQueue[] = "alert_voyage_ctrl_price";
  static constexpr char kGoldKey[] = "voyage_UpPrice_use_gold";
  static constexpr int kRaise = 2, kLower = 1;

  explicit CtrlAlert(Ref<ShopData> shop);

  const std::vector<Ref<ItemCtrl>>& rows() const { return rows_; }
  const Weak<PAlertPanel>& dialog() const { return dialog_; }
  void dispose() override;

 private:
  void change(ItemCtrl* row, int direction);
  void send(int direction, bool byCard);
  void changed(const Value& result, bool byCard);

  Ref<ShopData> shop_;
  std::vector<Ref<CityGoodData>> listed_;
  std::vector<Ref<ItemCtrl>> rows_;
  Ref<ItemCtrl> target_;
  bool succeeded_ = false;
  Weak<PAlertPanel> dialog_;
};

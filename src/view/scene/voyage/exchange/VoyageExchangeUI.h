// The ticket exchange: rows that turn trade tickets into social experience, each taken once while the server keeps
// it open. The client checks only that enough tickets are held.
#pragma once

#include "view/ui/BasicUI.h"

class ItemExchange;
class VoyageExchangePanel;

class VoyageExchangeUI : public BasicUI {
 public:
  static constexpr char SHOW_SHIPPING_AWARD[] = "ShippingService.showShippingAward";
  static constexpr char GET_TODAY_AWARD[] = "ShippingService.getTodayAward";

  static VoyageExchangeUI& getInstance() { return singleton<VoyageExchangeUI>(); }

  const Ref<CBigImages>& bigImages() const { return sheet_; }
  const Ref<VoyageExchangePanel>& panel() const { return panel_; }
  void dispose() override;

 protected:
  void onShow(const Value& data) override;

 private:
  void build();
  void take(ItemExchange* row);

  Ref<VoyageExchangePanel> panel_;
  Ref<ItemExchange> selected_;
};

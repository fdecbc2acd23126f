// The market: normal goods, limited goods and, while he is in town, the mystic trader, each a tab of offers.
#pragma once

#include "view/ui/market/BaseMarketUI.h"
#include "view/ui/market/MarketProxy.h"

class PCountdown;

class MarketUI : public BaseMarketUI {
 public:
  static MarketUI& getInstance() { return singleton<MarketUI>(); }

  void dispose() override;

  void getList();
  void refresh(int type);
  void buy(int type, int itemId, int num = 1);
  void updataChatgeAndCostNum();

  MarketProxy marketProxy;

 protected:
  void onShow(const Value& data) override;
  void initView() override;
  void updataClick_Handler() override;
  void changeTabFun(const std::string& key) override;
  void openHelpClick() override;

 private:
  void getListCall(const Value& content);
  void refreshCall(const Value& content);
  void buyCall(int itemId, int type);
  void setShopInfo(const std::string& key);
  void startCountdown();
  // Sets the list's two times from those of its answer, `elapsed` seconds on.
  void tick(int elapsed, double renew, double leaves);
  void drawClocks();
  void openTraderHelp();

  MarketShop* shown_ = nullptr;
  Ref<PCountdown> countdown_;
  UniqueHandle helpDue_;
};

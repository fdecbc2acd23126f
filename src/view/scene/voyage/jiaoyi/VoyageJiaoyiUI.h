// The city market: the goods that the city sells beside the goods in the hold, drawn from the server's last answer.
// A row's button opens its trade dialog; every trade and price change ends by asking for the market again.
#pragma once

#include "view/ui/BasicUI.h"

class Bitmap;
class BitmapData;
class LfScroll;
class PAlertPanel;
class RtScroll;
struct ShopData;

class VoyageJiaoyiUI : public BasicUI {
 public:
  static constexpr char SHOW_SHOP[] = "ShippingService.showShop";

  static VoyageJiaoyiUI& getInstance() { return singleton<VoyageJiaoyiUI>(); }

  const Ref<CBigImages>& bigImages() const { return sheet_; }
  const Ref<BitmapData>& itemBMD1() const { return itemBMD1_; }
  const Ref<BitmapData>& itemBMD2() const { return itemBMD2_; }
  const Ref<BitmapData>& itemBMD3() const { return itemBMD3_; }
  const Ref<ShopData>& shop() const { return shop_; }
  const Ref<LfScroll>& lfScroll() const { return lf_; }
  const Ref<RtScroll>& rtScroll() const { return rt_; }

  // Asks a dialog to rest below the market's title, where the screen has room: centred, its own title would cut into
  // the bottom of the market's, whose words then read above it.
  void restBelowTitle(const Ref<PAlertPanel>& dialog) const;
  void sendMainPhpRequest();
  void showComplete() override;
  void dispose() override;

 protected:
  void onShow(const Value& data) override;
  void btnCloseClickHandler() override;

 private:
  void build();
  void onShop(const Value& content);
  void fillLists();
  void refreshAfterTimeOut();
  // The trading test of buying and selling: closed trading shows its message and opens nothing.
  bool tradingOpen() const;

  Ref<BitmapData> itemBMD1_, itemBMD2_, itemBMD3_;
  Ref<LfScroll> lf_;
  Ref<RtScroll> rt_;
  Ref<ShopData> shop_;
  Ref<Bitmap> title_;
  bool delayDone_ = false;
  bool dataArrived_ = false;
};

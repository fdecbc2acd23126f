// The market's frame: its sheet, title, gold, clocks, renewal button, token counts and tab column. The market fills
// in what the hooks do.
#pragma once

#include "view/ui/BaseUI.h"

class PBmpButton;
class PSwfBitmap;
class RTabListPanel;
class PagedGrid;

class BaseMarketUI : public BaseUI {
 public:
  void dispose() override;

  // Of the market's sheet: shared pixels, and a picture of its own.
  Ref<BitmapData> getD(const std::string& name);
  Ref<Bitmap> getB(const std::string& name);

 protected:
  void onShow(const Value& data) override;
  void initView() override;

  virtual void updataClick_Handler() {}
  virtual void changeTabFun(const std::string& key) {}
  virtual void openHelpClick() {}

  Ref<RTabListPanel> tabs_;
  Ref<PagedGrid> grid_;
  Ref<TextField> renewLabel_, renewClock_;
  Ref<TextField> closeLabel_, closeClock_;
  Ref<PBmpButton> renew_;
  Ref<PSwfBitmap> chargeIcon_, costIcon_;
  Ref<TextField> chargeCount_, costCount_;
};

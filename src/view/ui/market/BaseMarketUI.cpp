/*
 * Builds the market's fixed frame once its picture sheet is open: onShow starts the loading, and
 * initView then places labels, clocks, buttons, tabs and token counts. The clocks and counts start
 * out empty, and taps go to virtual hooks that do nothing here, so the deriving market supplies
 * both contents and behaviour.
 */
#include "view/ui/market/BaseMarketUI.h"

#include "core/Lan.h"
#include "model/UserDataManager.h"
#include "ui/amounts/RUserAssetsTF.h"
#include "ui/base/RFilter.h"
#include "ui/button/PBmpButton.h"
#include "ui/list/PagedGrid.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/sheet/CBigImages.h"
#include "ui/tab/RTabListPanel.h"

namespace {

constexpr int kRenewText = 500031;
constexpr int kClosingText = 500030;
constexpr uint32_t kLabelColor = 0x400A0A;
constexpr uint32_t kClockColor = 0x10FEC4;
// The renewal and the closing label both start here, so one pair has to be hidden while the other
// shows.
constexpr Point kClocks{330, 90};
constexpr Point kRenew{806, 76};
constexpr Point kCharge{662, 82};
constexpr Point kCost{782, 82};
constexpr double kCountGap = 44;

}  // namespace

void BaseMarketUI::onShow(const Value&) {
  initUI();
  // The labels, tabs and counts are made in initView, so their references are still null while the
  // sheet loads.
  sheet_ = CBigImages::open(*this, "assets/images/ui/market/1", [this] { initView(); });
}

void BaseMarketUI::initView() {
  setOpenHelp(true, [this] { openHelpClick(); });
  setTitle("assets/images/ui/market/title.png");
  add<RUserAssetsTF>(UserDataManager::TYPE_GOLD, 0x530E06, 90, 84);

  const LabelStyle label{.color = kLabelColor, .size = 22};
  const LabelStyle clock{.color = kClockColor, .size = 22, .outline = RFilter::BORDER_BLACK};
  renewLabel_ = addLabel(kClocks, Lan::t(kRenewText), label);
  // The clock follows the measured end of the translated label: one 120 wide ends at 450 and puts
  // the clock at 456.
  renewClock_ = addLabel({renewLabel_->bounds().right() + 6, kClocks.y}, "", clock);
  closeLabel_ = addLabel(kClocks, Lan::t(kClosingText), label);
  closeClock_ = addLabel({closeLabel_->bounds().right() + 6, kClocks.y}, "", clock);
  renew_ = addAt<PBmpButton>(kRenew, sheet_, "updata_", [this] { updataClick_Handler(); });

  addImage({0, 560}, "assets/images/img/mrdown");
  addImage({104, 130}, "assets/images/img/ui_bg_panel");
  tabs_ = add<RTabListPanel>([this](const std::string& key) { changeTabFun(key); });

  chargeIcon_ = addAt<PSwfBitmap>(kCharge);
  chargeCount_ = addLabel({kCharge.x + kCountGap, kCharge.y + 4}, "", {.color = kLabelColor, .size = 24});
  costIcon_ = addAt<PSwfBitmap>(kCost);
  costCount_ = addLabel({kCost.x + kCountGap, kCost.y + 4}, "", {.color = kLabelColor, .size = 24});
}

// Both lookups need sheet_, which onShow sets, so they cannot be used before the market has been
// shown.
Ref<BitmapData> BaseMarketUI::getD(const std::string& name) { return sheet_->getBitmapData(name); }
Ref<Bitmap> BaseMarketUI::getB(const std::string& name) { return sheet_->getNewBitmap(name); }

void BaseMarketUI::dispose() {
  // The references are dropped along with the views, since a Ref left here would keep a removed
  // view alive.
  BaseUI::dispose();
  tabs_ = nullptr;
  grid_ = nullptr;
  renewLabel_ = renewClock_ = closeLabel_ = closeClock_ = nullptr;
  renew_ = nullptr;
  chargeIcon_ = costIcon_ = nullptr;
  chargeCount_ = costCount_ = nullptr;
}

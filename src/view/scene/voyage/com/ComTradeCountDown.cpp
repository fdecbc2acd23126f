/*
 * Registers with LoginDataManger as a time observer and does its work in updateTime, which sets
 * the clock and then takes the trade count and the tip from the voyage state. The tip box is made
 * when first needed and afterwards shown, re-texted or hidden. The manager is handed a plain
 * pointer, so dispose has to take it back.
 */
#include "view/scene/voyage/com/ComTradeCountDown.h"

#include "core/Lan.h"
#include "core/rtools/Format.h"
#include "ui/base/RFilter.h"
#include "ui/grid9/PGrid9BasicPanel.h"
#include "ui/loaders/PSwfBitmap.h"
#include "view/scene/voyage/dataModel/LoginDataManger.h"
#include "view/scene/voyage/dataModel/MainVoyageData.h"

namespace {

constexpr char kRefreshLabel[] = "assets/images/ui/voyage/common/tips_refresh.png";
constexpr char kTradingLabel[] = "assets/images/ui/voyage/common/tips_trading.png";
constexpr char kTipBackground[] = "assets/images/img/img_guid_1.png";
constexpr Point kRefreshAt{0, 0};
constexpr Point kTimeAt{150, 0};
constexpr Point kTradingAt{290, 0};
constexpr Point kTradesAt{420, 0};
constexpr Point kTipAt{-70, 40};
constexpr Size kTipSize{520, 100};
constexpr Padding kTipBorders{20};
constexpr Point kTipTextAt{25, 15};
constexpr int kClosedText = 500038;
constexpr int kLastTradeText = 500037;

const LabelStyle kNumberStyle{.color = 0x10FEC4, .size = 28, .bold = true, .outline = RFilter::BORDER_BLACK};
const LabelStyle kTipStyle{.color = 0x471212, .size = 24, .bold = true, .width = 473, .wrap = true, .leading = 10};

}  // namespace

ComTradeCountDown::ComTradeCountDown(bool showTips) : tipsOn_(showTips) {
  refresh_ = addImage(kRefreshAt, kRefreshLabel);
  // This and the 0 below are placeholders until the first updateTime.
  time_ = addLabel(kTimeAt, "50:00", kNumberStyle);
  addImage(kTradingAt, kTradingLabel);
  trades_ = addLabel(kTradesAt, "0", kNumberStyle);
  // Last, because updateTime writes to both labels without a null check.
  LoginDataManger::getInstance().addObserver(this);
}

void ComTradeCountDown::updateTime(int secondsLeft) {
  // A count that has run below 0 reads as zero time left.
  time_->setText(RTools::secToClockStr(std::max(secondsLeft, 0)));
  const auto& state = LoginDataManger::getInstance().data();
  // The clock needs no state; without one, the trade count and the tip stay as they were.
  if (!state) return;
  trades_->setText(std::to_string(state->trading_num));
  if (!tipsOn_) return;
  // Closed trading goes before the last trade: with can_trading at 0 and trading_num at 3, the
  // closed text is shown.
  if (state->can_trading == 0) {
    showTips(Lan::t(kClosedText));
  } else if (state->trading_num == kLastTrade) {
    showTips(Lan::t(kLastTradeText));
  } else if (tipBox_) {
    // A new period has opened the markets: the tip of the last one no longer holds.
    tipBox_->setVisible(false);
  }
}

void ComTradeCountDown::showTips(const std::string& html) {
  // The box is kept once made, so a tip repeated at each update costs a new text and not a new
  // panel.
  if (!tipBox_) {
    tipBox_ = addAt<RSprite>(kTipAt);
    tipBox_->addAt<PGrid9BasicPanel>({0, 0}, kTipSize.width, kTipSize.height, kTipBorders, kTipBackground);
    tipText_ = tipBox_->addLabel(kTipTextAt, "", kTipStyle);
  }
  tipText_->setHtml(html);
  tipBox_->setVisible(true);
}

DisplayObject* ComTradeCountDown::refreshPlate() const { return refresh_.get(); }

void ComTradeCountDown::dispose() {
  // Unregistered before the labels are dropped, since a later updateTime would write through a
  // null time_.
  LoginDataManger::getInstance().removeObserver(this);
  RSprite::dispose();
  refresh_ = nullptr;
  time_ = nullptr;
  trades_ = nullptr;
  tipBox_ = nullptr;
  tipText_ = nullptr;
}

/*
 * Runs the market panel: it fetches the list, builds a grid for the chosen tab, keeps the clocks
 * going and sends renewals and purchases. An answer to getList replaces marketProxy.marketList,
 * and shown_ points at one of the shops inside it, so setShopInfo has to follow each replacement.
 * The countdown writes the remaining seconds back into that same list. Renewals and purchases
 * redraw through a guarded callback but book the gold outside it.
 */
#include "view/ui/market/MarketUI.h"

#include <cmath>

#include "core/Lan.h"
#include "core/rtools/Colors.h"
#include "core/rtools/Format.h"
#include "core/scene/Screens.h"
#include "model/UserDataManager.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/item/MatterTb.h"
#include "platform/data/Strings.h"
#include "sdk/topUp/BuyGold.h"
#include "ui/alert/HelpAlert.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/alert/RAlert.h"
#include "ui/base/PCountdown.h"
#include "ui/button/PBmpButton.h"
#include "ui/list/RPageMovePanel.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/sheet/CBigImages.h"
#include "ui/tab/RTabListPanel.h"
#include "view/ui/market/MarketItem.h"
#include "view/ui/market/MarketItem1.h"
#include "view/ui/market/MysticHelp.h"

namespace {

constexpr int kRenewNormalText = 500032;
constexpr int kRenewLimitedText = 500033;
constexpr int kBoughtText = 26005;
constexpr double kTabX = 8;
constexpr double kFirstTabY = 146;
constexpr double kTabPitch = 140;
constexpr Point kGrid{128, 142};
constexpr double kTraderPitch = 265;
constexpr double kGoodsPitch = 278;
constexpr double kRowPitch = 230;
constexpr Size kPage{820, 450};
constexpr auto kHelpDelay = 1000ms;
constexpr int kDayHours = 24;

std::string shownTab = MarketList::kNormal;  // Both outlive the panel, for the whole run.
bool traderHelpShown = false;

// The offers come by value, so the grid works on a copy: a change to the shop's own list doesn't
// reach cells already built, nor the other way round.
template <class Cell>
Ref<PagedGrid> makeGrid(Sprite& panel, double pitch, std::vector<MarketShopItem> offers) {
  const auto grid = panel.addAt<RPageMovePanel<Cell>>(kGrid, PageLayout{3, 2, {pitch, kRowPitch}, kPage});
  grid->setOpenTxtAndDian(false);
  grid->setData(std::move(offers));
  return grid;
}

// Gives null when the grid was built for the other cell class, which is why buyCall tries both.
template <class Cell>
Ref<MarketCell> findCell(const Ref<PagedGrid>& grid, int itemId) {
  auto* cells = dynamic_cast<RPageMovePanel<Cell>*>(grid.get());
  if (!cells) return nullptr;
  return cells->findBox([itemId](const Cell& cell) { return !cell.isNull() && cell.info().item_id == itemId; });
}

// Books a purchase: the gold is spent whether or not the market is still open.
void settle(const Value& content) {
  if (const auto item = getTb<MatterTb>(content["sys_matter_id"].toInt())) {
    const std::string line = concat("<font color='", RTools::getTFColorHtml2(item->colors), "'>", item->name(), " X ",
                                    content["num"].toInt(), "</font>");
    RAlert::floatMsg(Lan::t(kBoughtText, line));
  }
  // Stands outside the branch above, so an item missing from the tables costs only the message,
  // not the new balance.
  UserDataManager::getInstance().updateSingle(UserDataManager::TYPE_GOLD, content["gold_balance"].toNumber());
}

}  // namespace

void MarketUI::onShow(const Value& data) {
  BaseMarketUI::onShow(data);
  // The top-up flow takes the screen.
  listen(UserDataManager::getInstance(), BuyGold::EVENT_SHOW_BUYGOLD, [] { Screens::closePanel(); });
}

void MarketUI::initView() {
  BaseMarketUI::initView();
  const char* keys[] = {MarketList::kNormal, MarketList::kLimited, MarketList::kTrader};
  // The loop's order fixes picture numbers and places: tab_1 at y 146, tab_2 at 286, tab_3 at 426.
  for (int i = 0; i < 3; ++i) {
    tabs_->addTabBitmapData(getD(concat("tab_", i + 1, "_1")), getD(concat("tab_", i + 1, "_2")), keys[i], kTabX,
                            kFirstTabY + kTabPitch * i);
  }
  raiseButtons();
  getList();
}

void MarketUI::getList() {
  marketProxy.request(MarketProxy::GET_LIST, {},
                      {.success = guard([this](const Value& content) { getListCall(content); }),
                       .noticeError = guard([] { Screens::closePanel(); })});
}

// Chooses the tab before anything is drawn. A trader who is in town takes the front until his help
// has been scheduled once in this run; if he has left while his tab was remembered, the normal
// goods take over, since his tab is now hidden.
void MarketUI::getListCall(const Value& content) {
  marketProxy.marketList.emplace(content);
  const bool traderOpen = marketProxy.marketList->mystic_trader.open == 1;
  tabs_->getTab(MarketList::kTrader)->setVisible(traderOpen);
  if (traderOpen && !traderHelpShown) shownTab = MarketList::kTrader;
  if (!traderOpen && shownTab == MarketList::kTrader) shownTab = MarketList::kNormal;
  tabs_->selectTabType(shownTab);
  setShopInfo(shownTab);
  startCountdown();
}

void MarketUI::changeTabFun(const std::string& key) {
  shownTab = key;
  setShopInfo(key);
}

// Rebuilds the panel for one shop. The closing clock is hidden first because drawClocks only ever
// shows it. Without a list, or with an unknown key, shown_ becomes null and the old grid stays.
void MarketUI::setShopInfo(const std::string& key) {
  closeLabel_->setVisible(false);
  closeClock_->setVisible(false);
  shown_ = marketProxy.marketList ? marketProxy.marketList->shop(key) : nullptr;
  if (!shown_) return;
  if (grid_) grid_->dispose();
  const bool trader = shown_->type == MarketShop::kTrader;
  grid_ = trader ? makeGrid<MarketItem1>(*this, kTraderPitch, shown_->itemList)
                 : makeGrid<MarketItem>(*this, kGoodsPitch, shown_->itemList);
  // The new grid was added on top, so the buttons have to be raised again after it.
  raiseButtons();
  for (const auto& part :
       {renew_.as<DisplayObject>(), renewLabel_.as<DisplayObject>(), renewClock_.as<DisplayObject>()})
    part->setVisible(!trader);
  for (const auto& part : {chargeIcon_.as<DisplayObject>(), costIcon_.as<DisplayObject>(),
                           chargeCount_.as<DisplayObject>(), costCount_.as<DisplayObject>()})
    part->setVisible(trader);
  if (!trader) return;
  // The token pictures are loaded only when the trader is first shown.
  if (chargeIcon_->url().empty()) {
    chargeIcon_->update("assets/images/img/coin_charge.png");
    costIcon_->update("assets/images/img/coin_cost.png");
  }
  updataChatgeAndCostNum();
  drawClocks();
  if (!traderHelpShown) {
    // Marked as shown when scheduled, not when opened, so switching tabs within the delay doesn't
    // schedule a second one.
    helpDue_ = after(kHelpDelay, [this] { openTraderHelp(); });
    traderHelpShown = true;
  }
}

void MarketUI::updataChatgeAndCostNum() {
  if (!marketProxy.marketList) return;
  chargeCount_->setText(concat(marketProxy.marketList->mystic_trader.charge_tokens_num));
  costCount_->setText(concat(marketProxy.marketList->mystic_trader.cost_tokens_num));
}

// Needs a list in place. With 3600.4 seconds to the renewal and a trader leaving in 1200, the
// countdown runs for 1200; without him it runs for 3601, rounded up so as not to ask before the
// time is due. A time already past counts as 0.
void MarketUI::startCountdown() {
  if (countdown_) countdown_->dispose();
  drawClocks();
  const MarketList& list = *marketProxy.marketList;
  // The list is asked for again when it renews, or when the trader leaves before that.
  double due = list.cd_time;
  if (list.mystic_trader.open == 1) due = std::min(due, list.mystic_trader.end_cd);
  const int seconds = std::max(0, static_cast<int>(std::ceil(due)));
  // The two times are captured as the answer gave them, and each tick subtracts the whole elapsed
  // time from them. With 1200 seconds to run and 1190 left, 10 are taken from both, so repeated or
  // skipped ticks don't add up to an error.
  countdown_ = PCountdown::askAgain(
      *this, seconds, nullptr, [this] { getList(); },
      [this, seconds, renew = list.cd_time, leaves = list.mystic_trader.end_cd](int left) {
        tick(seconds - std::max(left, 0), renew, leaves);
      });
}

void MarketUI::tick(int elapsed, double renew, double leaves) {
  MarketList& list = *marketProxy.marketList;
  list.cd_time = renew - elapsed;
  list.mystic_trader.end_cd = leaves - elapsed;
  drawClocks();
}

void MarketUI::drawClocks() {
  const MarketList& list = *marketProxy.marketList;
  renewClock_->setText(RTools::secToClockStr(static_cast<int>(std::max(0.0, list.cd_time))));
  const int left = static_cast<int>(std::max(0.0, list.mystic_trader.end_cd));
  // Whole hours are compared: 86399 seconds give 23 and show the clock, 86400 give 24 and leave it
  // hidden.
  if (left / 3600 < kDayHours && shown_ && shown_->type == MarketShop::kTrader) {
    closeLabel_->setVisible(true);
    closeClock_->setVisible(true);
    closeClock_->setText(RTools::secToClockStr(left));
  }
}

// The trader's goods can't be renewed for gold. The type is copied before the question is put, so
// the answer renews the shop that was asked about even if another tab is shown by then.
void MarketUI::updataClick_Handler() {
  if (!shown_ || shown_->type == MarketShop::kTrader) return;
  const int type = shown_->type;
  const bool normal = type == MarketShop::kNormal;
  RAlert::showGold(Lan::t(normal ? kRenewNormalText : kRenewLimitedText), shown_->need_gold,
                   guard([this, type] { refresh(type); }), normal ? "updataMarket_1" : "updataMarket_2");
}

// Asks for the whole list again, and meanwhile puts the answer's token counts into the list still
// held, so the counters needn't wait for the new one.
void MarketUI::refresh(int type) {
  const auto redraw = guard([this](const Value& result) {
    getList();
    if (marketProxy.marketList) marketProxy.marketList->mystic_trader.takeTokens(result);
    updataChatgeAndCostNum();
  });
  marketProxy.request(MarketProxy::REFRESH, {type}, {.success = [redraw](const Value& content) {
                        redraw(content["result"]);
                        UserDataManager::getInstance().updateSingle(UserDataManager::TYPE_GOLD,
                                                                    content["result"]["gold_balance"].toNumber());
                      }});
}

// The token counts go into the list before the counters are drawn from it. The booking in settle
// is a separate step, outside the guarded redraw.
void MarketUI::buy(int type, int itemId, int num) {
  const auto redraw = guard([this](const Value& content) {
    if (marketProxy.marketList) marketProxy.marketList->mystic_trader.takeTokens(content);
    updataChatgeAndCostNum();
    buyCall(content["item_id"].toInt(), content["type"].toInt());
  });
  marketProxy.request(MarketProxy::BUY, {type, itemId, num}, {.success = [redraw](const Value& content) {
                        redraw(content);
                        settle(content);
                      }});
}

// Goods that stay on sale need no change. For the others both copies are marked: the cell for what
// is on screen, and the shop's offer so that a grid rebuilt on returning to the tab still has it
// as sold.
void MarketUI::buyCall(int itemId, int) {
  if (!grid_) return;
  Ref<MarketCell> cell = findCell<MarketItem>(grid_, itemId);
  if (!cell) cell = findCell<MarketItem1>(grid_, itemId);
  if (!cell || cell->info().buy_type == MarketShopItem::kStays) return;
  cell->isBuy(false);
  if (shown_) {
    for (MarketShopItem& offer : shown_->itemList) {
      if (offer.item_id == itemId) offer.buy = 1;
    }
  }
}

void MarketUI::openHelpClick() {
  if (shown_ && shown_->type == MarketShop::kTrader) return openTraderHelp();
  make<HelpAlert>("assets/images/ui/market/help_1.png", 690, 430, -30);
}

void MarketUI::openTraderHelp() {
  PAlertPanel::showUIPanel(make<MysticHelp>(*this), 800, 470, {.title = "assets/images/img/img_help_title.png"});
}

// shown_ points into the list that marketProxy drops here, so it is cleared with it. The pending
// help is cancelled because its callback uses this panel.
void MarketUI::dispose() {
  BaseMarketUI::dispose();
  marketProxy.dispose();
  shown_ = nullptr;
  if (countdown_) countdown_->dispose();
  countdown_ = nullptr;
  helpDue_.cancel();
}

/*
 * Draws the honour market from one record of the server's and sends the player's trades. Opening
 * loads the picture sheet, puts up the dialog and asks for the market; the answer fills the
 * record, from which both halves are then redrawn. A finished trade changes no figure of the
 * record itself: it corrects the player's gold or silver where the reply names an amount, then
 * asks for the market again. The contents reach the sheet and the record through the singleton, so
 * they may be built only after both are there.
 */
#include "view/ui/allianceActivity/market/AllianceMarket.h"

#include "core/ConfigManager.h"
#include "core/rtools/Format.h"
#include "model/UserDataManager.h"
#include "platform/data/Strings.h"
#include "server/PHPServer.h"
#include "ui/alert/RAlert.h"
#include "ui/amounts/CAssetsTFText.h"
#include "ui/base/PCountdown.h"
#include "ui/base/RFilter.h"
#include "ui/button/PBmpButton.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/digits/CBmpNumLoad.h"
#include "ui/message/RCircleLoading.h"
#include "ui/scroll/CardPress.h"
#include "ui/sheet/CBigImages.h"
#include "ui/tab/RTabListPanel.h"
#include "view/ui/allianceActivity/market/MarketSelectNumPanel.h"
#include "view/ui/playerCard/UserNameTxtMenu.h"

namespace market {

namespace {

constexpr char kInMarket[] = "AllianceActivityService.inMarket";
constexpr int kUnitText = 31104;
constexpr int kBoughtText = 31068;
constexpr int kBuyNothingText = 31069;
constexpr int kOfferedText = 31075;
constexpr int kSellNothingText = 31076;
constexpr int kEndedText = 31073;
constexpr int kCollectedText = 31074;
constexpr int kEndQuestion = 31071;
constexpr int kNotEnoughSilverText = 31072;
constexpr uint32_t kInk = 0x530E06;

AllianceMarket& market() { return AllianceMarket::getInstance(); }
// Dereferences the optional without a check: call it only between the first answer, which fills
// the record, and the market's dispose, which resets it.
const InfoAllianceMarket& info() { return *market().infoPanel(); }
Ref<CBigImages> sheet() { return market().bigImages(); }

// The value starts 10 to the right of the caption picture's own edge, so captions of different
// widths need no positions of their own.
Ref<TextField> figure(RSprite& box, Point at, const char* caption, int value) {
  const auto label = box.addPicture(at, sheet(), caption);
  return box.addLabel({label->bounds().right() + 10, at.y}, concat(value), {.color = kInk, .bold = true});
}

// The chooser of honour units, at most `most`, and at `goldAt` the gold that the chosen amount comes to at the rate the
// record gives, after the caption picture.
Ref<MarketSelectNumPanel> addUnitChooser(RSprite& box, int most, const char* goldCaption,
                                         int InfoAllianceMarket::* goldPerUnit) {
  const int unit = info().honor_unit;
  box.addLabel({20, 44}, Lan::t(kUnitText, unit), {.color = kInk, .size = 22});
  const auto chooser = box.addAt<MarketSelectNumPanel>({20, 90}, sheet(), unit, most);
  const auto caption = box.addPicture({20, 160}, sheet(), goldCaption);
  const auto gold = box.add<CAssetsTFText>("{gold} 0", caption->bounds().right() + 10, 160, kInk);
  // The rate is per unit of honour, not per point: with a unit of 10 and a rate of 3, choosing 40
  // gives 4 units and 12 gold. The member pointer is read from the record at each change, so the
  // same code serves the buying and the selling price.
  box.listen(chooser, Events::kChange, [chooser = chooser.get(), gold, goldPerUnit] {
    gold->update(concat("{gold} ", chooser->getUnit() * (info().*goldPerUnit)), kInk);
  });
  return chooser;
}

// What a tab content has in common: it is drawn anew from the market's record on every answer.
class TabContent : public RSprite {
 public:
  TabContent() : RSprite(true) {}
  virtual void update() = 0;
};

// Buying honour. The chooser's maximum is what the market has on sale; the player's gold is shown
// below it but does not cap the choice.
class TabBuyUI : public TabContent {
 public:
  void update() override {
    // The chooser goes with the other children, so the chosen amount is back at 0 after every
    // answer.
    disposeChildren();
    const InfoAllianceMarket& record = info();
    figure(*this, {20, 0}, "buy/txt_market", record.sale_count);
    chooser_ = addUnitChooser(*this, record.sale_count, "buy/txt_cost", &InfoAllianceMarket::buy_honor_2_gold);
    const auto trueGold = addPicture({20, 210}, sheet(), "buy/txt_last_true");
    add<CAssetsTFText>(concat("{gold} ", record.user_true_gold), trueGold->bounds().right() + 10, 210, kInk);
    const auto total = addPicture({20, 256}, sheet(), "buy/txt_last");
    add<CAssetsTFText>("{gold}", total->bounds().right() + 10, 256, kInk);
    const auto digits = addAt<CBmpNumEasy>({total->bounds().right() + 50, 258}, record.user_total_gold, 2);
    if (ConfigManager::areaLan != kAreaKorea) digits->setFilters({RFilter::COLOR_MATRIX_BW});
    addPicture({20, 300}, sheet(), "buy/小提示");
    addAt<PBmpButton>({120, 350}, sheet(), "buy/btn_buy_", [this] { buy(); });
  }

 private:
  void buy() {
    const int amount = chooser_->getNum();
    // The chooser starts at 0, so a tap before anything was chosen ends here with a hint and no
    // call.
    if (amount == 0) return RAlert::floatMsgArray({Lan::t(kBuyNothingText)});
    // The amount goes out in points of honour, not in units.
    PHPServer::getInstance().sendData("AllianceActivityService.buyHonor", {playerId(), amount},
                                      {.success =
                                           [](const Value& answer) {
                                             RAlert::showMsgTip(Lan::t(kBoughtText, answer["add_honor"].toString()));
                                             // The gold is lowered by what the server says it
                                             // charged, not by the figure shown beside the
                                             // chooser.
                                             UserDataManager::getInstance().updateSingleAdd(
                                                 UserDataManager::TYPE_GOLD, -answer["cost_gold"].toNumber());
                                             market().reUpdate();
                                           },
                                       .error =
                                           [](const std::string& message) {
                                             RAlert::showMsgTip(message);
                                             // A refusal asks for the market again too, so that
                                             // the maximum and the price are drawn from the
                                             // server's present state before the next try.
                                             market().reUpdate();
                                           }});
  }

  Ref<MarketSelectNumPanel> chooser_;
};

class TabSaleUI : public TabContent {
 public:
  void update() override {
    disposeChildren();
    const InfoAllianceMarket& record = info();
    figure(*this, {20, 0}, "sale/txt_my", record.honor);
    // Here the maximum is the player's own honour. Only whole units can be offered: with 57 honour
    // and a unit of 10, at most 50.
    chooser_ = addUnitChooser(*this, record.honor, "sale/txt_get", &InfoAllianceMarket::sale_honor_2_gold);
    addAt<PBmpButton>({120, 350}, sheet(), "sale/btn_sale_", [this] { sell(); });
  }

 private:
  void sell() {
    const int amount = chooser_->getNum();
    if (amount == 0) return RAlert::floatMsgArray({Lan::t(kSellNothingText)});
    PHPServer::getInstance().sendData("AllianceActivityService.saleHonor", {playerId(), amount}, {.success = [] {
                                        RAlert::showMsgTip(Lan::t(kOfferedText));
                                        // The new answer carries the offer as my_sale, and that is
                                        // what makes TabPanel replace this form with TabMsgUI.
                                        market().reUpdate();
                                      }});
  }

  Ref<MarketSelectNumPanel> chooser_;
};

// The player's own offer: its clock, the honour offered, sold and unsold, and the gold earned so
// far. Its single button ends a running offer early or collects the gold of an ended one.
class TabMsgUI : public TabContent {
 public:
  void update() override {
    disposeChildren();
    const InfoAllianceMarket& record = info();
    const auto& sale = record.my_sale;
    const auto back = addPicture({20, 0}, sheet(), "msg/bg_time");
    clock_ = addAt<CBmpNumLoad>({back->x() + 100, 8}, "00:00", 1);
    // This runs again on every answer. Without the stop, the countdown of the previous run would
    // go on writing to the clock beside the new one.
    if (countdown_) countdown_->stop();
    if (sale) {
      countdown_ = PCountdown::run(*this, sale->left_time, nullptr, {},
                                   [this](int left) { clock_->update(RTools::secToClockStr2(left)); });
    }
    const int offered = sale ? sale->sale_num : 0;
    const int sold = sale ? sale->total_sale_num : 0;
    figure(*this, {20, 70}, "msg/txt_sale_all", offered);
    figure(*this, {20, 110}, "msg/txt_sale_yes", sold);
    figure(*this, {20, 150}, "msg/txt_sale_no", offered - sold);
    const auto get = addPicture({20, 190}, sheet(), "msg/txt_get");
    // The factor 1.0 keeps the division from dropping part units: 25 sold at a unit of 10 and a
    // rate of 3 shows 7.5, where whole numbers would give 6. A unit of 0 shows 0 instead of
    // dividing by it.
    const double gold = sale && record.honor_unit != 0 ? 1.0 * sold / record.honor_unit * record.sale_honor_2_gold : 0;
    add<CAssetsTFText>(concat("{gold} ", gold), get->bounds().right() + 10, 190, kInk);
    addPicture({20, 290}, sheet(), "msg/tips");
    if (!sale) return;
    // Ending early costs silver, so it asks first; collecting goes straight to the server. Both
    // end in finish and differ there only in the message shown.
    const bool running = sale->status == 0;
    addAt<PBmpButton>({120, 350}, sheet(), running ? "msg/btn_cancel_" : "msg/btn_get_",
                      [running] { running ? askToEnd() : finish(kCollectedText); });
  }

 private:
  static void askToEnd() {
    // The fee is read once and captured, so the check on OK uses the amount the question named,
    // even if a later answer has changed the record or the market has been closed meanwhile.
    const int fee = info().cancel_cost_silver;
    const auto text =
        make<CAssetsTFText>(Lan::t(kEndQuestion, fee), LabelStyle{.color = kInk, .width = 480, .wrap = true});
    text->setPosition(35, 90);
    const auto dialog = PAlertPanel::showPanel(
        text, 550, 250,
        {.ok = true,
         .onOk =
             [fee] {
               // Silver equal to the fee is enough: only less than the fee stops here, before any
               // call is sent.
               if (UserDataManager::getInstance().getSingle(UserDataManager::TYPE_SILVER) < fee) {
                 return void(RAlert::showMsgTip(Lan::t(kNotEnoughSilverText)));
               }
               finish(kEndedText);
             },
         .cancel = true});
    dialog->setTitleURL("assets/images/img/title_tishi");
  }

  static void finish(int tip) {
    PHPServer::getInstance().sendData(
        "AllianceActivityService.finishHonor", {playerId()}, {.success = [tip](const Value& answer) {
          RAlert::showMsgTip(Lan::t(tip));
          UserDataManager& player = UserDataManager::getInstance();
          // Both amounts come from the reply, so this code need not know whether the offer was
          // ended early or had run out.
          player.updateSingleAdd(UserDataManager::TYPE_GOLD, answer["add_gold"].toNumber());
          player.updateSingleAdd(UserDataManager::TYPE_SILVER, -answer["cost_silver"].toNumber());
          market().reUpdate();
        }});
  }

  Ref<CBmpNumLoad> clock_;
  Ref<PCountdown> countdown_;
};

}  // namespace

// The left half: the buy and sale tabs over their content.
class TabPanel : public RSprite {
 public:
  // Builds its first content at once, and that content reads the record; take therefore fills the
  // record before it makes this panel.
  TabPanel() : RSprite(true) {
    addPicture({}, sheet(), "bg_left");
    tabs_ = add<RTabListPanel>([this](const std::string& type) { choose(type); });
    tabs_->addTabBitmapData(sheet()->getBitmapData("tab_buy_1"), sheet()->getBitmapData("tab_buy_2"), "buy", 20, 20);
    tabs_->addTabBitmapData(sheet()->getBitmapData("tab_sale_1"), sheet()->getBitmapData("tab_sale_2"), "sale", 200,
                            20);
    tabs_->selectTabType("buy");
    // Should selectTabType already have reported the tab through the callback, this call returns
    // at once, because choose skips a tab whose content is there.
    choose("buy");
  }

  void update() {
    // Only the sale tab can need another content after an answer, as the player's offer appears or
    // goes. The buy tab is just redrawn.
    if (type_ == "sale") openFor("sale");
    if (content_) content_->update();
  }

 private:
  void choose(const std::string& type) {
    // A tap on the tab already open keeps its content, and with it the amount chosen so far.
    if (type == type_ && content_) return;
    type_ = type;
    openFor(type);
    content_->update();
  }

  // The sale tab shows the form while the player has no offer, and the offer's state while he has one.
  void openFor(const std::string& type) {
    // type_ names the tab and kind_ the content under it; they differ when the sale tab shows
    // "msg". This method only puts the content in place, so the caller must call the content's
    // update afterwards.
    const std::string kind = type == "buy" ? "buy" : info().my_sale ? "msg" : "sale";
    if (kind == kind_ && content_) return;
    if (content_) content_->dispose();
    kind_ = kind;
    if (kind == "buy") content_ = make<TabBuyUI>();
    if (kind == "sale") content_ = make<TabSaleUI>();
    if (kind == "msg") content_ = make<TabMsgUI>();
    addChild(content_, {20, 100});
  }

  Ref<RTabListPanel> tabs_;
  std::string type_;
  std::string kind_;
  Ref<TabContent> content_;
};

// One trade: the name, whose menu follows the trade now shown, and what was done.
class MarketBar : public RSprite {
 public:
  MarketBar() : RSprite(true) {}

  void update(const InfoAllianceMarketEvent& trade) {
    disposeChildren();
    // The old menu belongs to the label just disposed. It is no child of this row, so
    // disposeChildren does not reach it.
    if (menu_) menu_->dispose();
    // The name is put inside markup, so it is escaped: a "<" in it would otherwise be read as the
    // start of a tag.
    const auto name = addLabel({0, 0}, concat("<u>", escapeHtml(trade.name), "</u>"), {.color = 0x00538D, .size = 22});
    addLabel({name->width() + 6, 0}, trade.result, {.color = kInk, .size = 22});
    menu_ = make<UserNameTxtMenu>(name, trade.uid);
  }

  void dispose() override {
    if (menu_) menu_->dispose();
    menu_ = nullptr;
    RSprite::dispose();
  }

 private:
  Ref<UserNameTxtMenu> menu_;
};

// The right half: the latest trades, a name and what he did.
class MarketPanel : public RSprite {
 public:
  MarketPanel() : RSprite(true) { addPicture({}, sheet(), "bg_right"); }

  // Rows are reused, and their number grows to the longest list so far. After 5 trades and then 3,
  // the last two rows leave the display but stay in rows_, and a later list of 5 puts them back.
  void update() {
    const auto& trades = info().market_event;
    while (rows_.size() < trades.size()) rows_.push_back(make<MarketBar>());
    for (std::size_t i = 0; i < rows_.size(); ++i) {
      const Ref<MarketBar>& row = rows_[i];
      if (i >= trades.size()) {
        row->removeFromParent();  // Kept for a later answer.
        continue;
      }
      row->update(trades[i]);
      addChild(row, {20, 20 + 34.0 * i});
    }
  }

  void dispose() override {
    RSprite::dispose();
    // Rows taken off the display are no longer children, so they have to be disposed from the
    // list.
    for (const auto& row : rows_) row->dispose();
    rows_.clear();
  }

 private:
  std::vector<Ref<MarketBar>> rows_;
};

}  // namespace market

// Does nothing while the dialog exists. dialog_ is weak, so it does not keep a closed dialog
// alive, and the market can then be opened again.
void AllianceMarket::show() {
  if (dialog_) return;
  RCircleLoading::show();
  sheet_ = CBigImages::open(*this, "assets/images/ui/allianceActivity/market", [this] { open(); });
}

void AllianceMarket::open() {
  // The dialog is made unopened, so that it has its title by the time it is shown.
  const auto dialog = PAlertPanel::showUIPanel(Ref<AllianceMarket>(this), 960, 605, {.open = false});
  dialog->setTitle(sheet_->getBitmap("title"));
  RCircleLoading::close();
  dialog->show();
  dialog_ = dialog;
  reUpdate();
}

void AllianceMarket::reUpdate() {
  // With the clock stopped, its end cannot send a second request while this one is under way.
  if (countdown_) countdown_->stop();
  // The replies to trades call this without knowing whether the dialog is still open. After
  // dispose there is no sheet, and they end here.
  if (!sheet_) return;
  PHPServer::getInstance().sendData(market::kInMarket, {playerId()},
                                    {.success = guard([this](const Value& answer) { take(answer); })});
}

void AllianceMarket::take(const Value& answer) {
  // The first answer builds the two halves, and the record must be filled before them because
  // TabPanel reads it while being made. Later answers update the record in place and keep both
  // halves, so the open tab stays open.
  if (!info_) {
    info_.emplace(answer);
    tabs_ = addAt<market::TabPanel>({20, 60});
    trades_ = addAt<market::MarketPanel>({500, 60});
  } else {
    info_->update(answer);
  }
  tabs_->update();
  trades_->update();
  // Without a running clock there is nothing to wait for; an offer with no time left is not asked
  // about again.
  if (!info_->my_sale || info_->my_sale->left_time == 0) return;
  // Two requests may be under way at once, and each answer comes through here; the countdown of
  // the first must not run on beside that of the second.
  if (countdown_) countdown_->stop();
  countdown_ = PCountdown::askAgain(
      *this, info_->my_sale->left_time, nullptr, [this] { reUpdate(); },
      [this](int left) {
        // Keeps the record current between answers, because TabMsgUI starts its own clock from it.
        // If the answer said 300 and the tab is opened 40 seconds later, that clock starts at
        // about 260 and not at 300.
        if (info_ && info_->my_sale) info_->my_sale->left_time = std::max(left, 0);
      });
}

// The singleton is used again for the next opening, so its state must go: an empty info_ makes the
// next answer build new halves, and an empty sheet_ stops late calls of reUpdate.
void AllianceMarket::dispose() {
  RSprite::dispose();
  sheet_ = nullptr;
  info_.reset();
  tabs_ = nullptr;
  trades_ = nullptr;
  countdown_ = nullptr;
}

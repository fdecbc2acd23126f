/*
 * Shows stock rows as pages of cards and sends an item's opening or closing to the server.
 * BindData writes the answer's four figures into PanelStock's static fields before it hands over
 * the rows, because the cards read those fields while they render. A flipped toggle leaves its
 * card as CHANGE_STOCK_STATUS, with the card itself in the event. The panel then sends the request
 * through change() and gives the outcome back to that card: a cooldown on success, the old toggle
 * side on refusal.
 */
#include "view/ui/alliance/allianceInfo/PanelStock.h"

#include "core/Lan.h"
#include "core/rtools/Format.h"
#include "model/UserDataManager.h"
#include "platform/data/Strings.h"
#include "server/PHPServer.h"
#include "ui/alert/RAlert.h"
#include "ui/base/PCountdown.h"
#include "ui/button/PBmpButton.h"
#include "ui/checkBox/SToogleBtn.h"
#include "ui/icon/ItemMatterIDBox.h"
#include "ui/list/RPageMovePanel.h"
#include "ui/loaders/CImageCache.h"
#include "ui/sheet/CBigImages.h"
#include "view/ui/alliance/allianceInfo/AllianceEvent.h"

namespace {

constexpr int kChangedText = 31063;
constexpr int kTipText = 31110;
constexpr Size kCard{240, 400};
// Equals the three columns of the list's PageLayout, so a short stock still fills one page.
constexpr int kShortestPage = 3;
constexpr int kLongestDescription = 20;
constexpr uint32_t kInk = 0x530E06;

// Two cards are equal only when their whole rows are, so a new status or time limit alone makes
// them differ.
struct StockCard {
  explicit StockCard(const Value& row) : row(row) {}
  bool operator==(const StockCard& other) const { return row == other.row; }

  Value row;
};

}  // namespace

// One stock item, or an empty frame.
class ItemStock : public BasicPageRender<StockCard> {
 public:
  explicit ItemStock(Ref<CBigImages> sheet) : sheet_(std::move(sheet)) {}

  // Runs both at the end of render, with the row's time_limit, and after a successful change, with
  // the answer's. An empty frame has no toggle and returns at once. Zero or less goes straight to
  // cooled(), so no countdown is started for it.
  void updateItemStock(int seconds) {
    if (!toggle_) return;
    // The old countdown must stop before a new one starts, or both would write to the same clock.
    if (countdown_) countdown_->stop();
    if (seconds <= 0) return cooled();
    toggle_->setEnabled(false);
    tip_->setVisible(false);
    clock_->setVisible(true);
    countdown_ = PCountdown::run(
        *this, seconds, clock_, [this] { cooled(); },
        [this](int left) { clock_->setHtml(RTools::secToClockStr(left)); });
  }

  // Puts the toggle back where it was before a refused change.
  void restore(int status) {
    // LF stands for open (1) and RT for closed, the same pairing that render() and the toggle's
    // callback use.
    if (toggle_) toggle_->setDefaultStatus(status == 1 ? SToogleBtn::LF : SToogleBtn::RT);
  }

 protected:
  void render() override {
    disposeChildren();
    // A null toggle_ is how updateItemStock() and restore() recognise an empty frame, so it is
    // cleared before the row is looked at.
    toggle_ = nullptr;
    countdown_ = nullptr;
    const Value& row = data().row;
    const std::string folder = "assets/images/ui/allianceInfo/list1/";
    // An empty frame holds nothing to open or close, and takes no tap.
    setMouseEvent(row["isEmpty"].toInt() != 1, InputOff::kEmpty);
    if (row["isEmpty"].toInt() == 1) {
      add<CImageCache>(folder + "kuang2.png");
      return;
    }
    const Value& info = row["item_info"];
    // Price type 1 means gold, and any other value is treated as honour. The choice runs through
    // the whole card: frame, icon, hint picture and which two of the panel's figures are shown.
    const bool gold = info["price_type"].toInt() == 1;
    add<CImageCache>(folder + (gold ? "kuang3.png" : "kuang1.png"));
    addLabel({10, 16}, escapeHtml(info["name"].toString()),
             {.color = 0xFF6204, .size = 24, .bold = true, .width = kCard.width - 20, .align = TextAlign::Center});
    addAt<ItemMatterIDBox>({76, 50}, row["item_id"].toInt(), 0, 0, 5)->openTips();
    const auto icon = addPicture({40, 150}, sheet_, gold ? "shop/icon_gold_small" : "shop/icon_honor");
    addLabel({icon->bounds().right() + 8, 150}, info["price"].toString(), {.color = kInk, .size = 22});
    // Shortened first and escaped afterwards: the other way round, the cut could fall inside an
    // entity and would count its letters as text.
    addLabel({20, 184}, escapeHtml(RTools::getTxtLenToShrinkage(info["desc"].toString(), kLongestDescription)),
             {.color = kInk, .size = 20, .width = kCard.width - 40, .wrap = true});
    addPicture({20, 236}, sheet_, gold ? "manger/tips_item2" : "manger/tips_item");
    addLabel({130, 236}, concat(gold ? PanelStock::shop_level : PanelStock::honorNum), {.color = kInk, .size = 20});
    addLabel({130, 262}, concat(gold ? PanelStock::day_honor : PanelStock::silverNum), {.color = kInk, .size = 20});

    const auto knob = [this](const char* picture) { return make<PBmpButton>(sheet_, picture); };
    toggle_ = addAt<SToogleBtn>({60, 300}, sheet_->getBitmapData("manger/bg_toggle"), nullptr,
                                knob("manger/toggle_btn2"), knob("manger/toggle_btn1"), -3,
                                [this](SToogleBtn::Status side) { raise(side == SToogleBtn::LF ? 1 : 0); });
    toggle_->setDefaultStatus(row["is_open"].toInt() == 1 ? SToogleBtn::LF : SToogleBtn::RT);
    // The hint and the clock share one place at the foot of the card, so one of them has to be
    // hidden whenever the other shows.
    tip_ = addLabel({0, 356}, Lan::t(kTipText),
                    {.color = kInk, .size = 18, .width = kCard.width, .align = TextAlign::Center});
    clock_ = addLabel({0, 356}, "", {.color = 0xE60000, .size = 20, .width = kCard.width, .align = TextAlign::Center});
    // Comes last because it needs the toggle, the hint and the clock to exist, and it settles
    // which of the two labels is visible.
    updateItemStock(row["time_limit"].toInt());
  }

 private:
  // Ends the cooldown, whether the countdown ran out or there was none to run: the toggle can be
  // used again and the hint takes the clock's place.
  void cooled() {
    clock_->setVisible(false);
    toggle_->setEnabled(true);
    tip_->setVisible(true);
  }

  // The event carries the card along, so that the answer can find its way back to the toggle that
  // was flipped.
  void raise(int status) {
    AllianceEvent event;
    event.stockID = data().row["id"].toInt();
    event.stockStatus = status;
    event.item_stock = this;
    dispatch(AllianceEvent::CHANGE_STOCK_STATUS, event);
  }

  Ref<CBigImages> sheet_;
  Ref<SToogleBtn> toggle_;
  Ref<TextField> tip_;
  Ref<TextField> clock_;
  Ref<PCountdown> countdown_;
};

// Pads by count alone: no items give three empty frames, one item gives itself and two frames, and
// five items stay five.
std::vector<Value> PanelStock::cards(const Value& items) {
  std::vector<Value> cards(items.begin(), items.end());
  while (cards.size() < kShortestPage) cards.push_back(Value::object({{"isEmpty", 1}}));
  return cards;
}

PanelStock::PanelStock(Ref<CBigImages> sheet) : RSprite(true), sheet_(std::move(sheet)) {
  addImage({20, 6}, "assets/images/ui/allianceInfo/list1/tips2");
  list_ = addAt<RPageMovePanel<ItemStock>>({20, 50},
                                           PageLayout{3, 1, {kCard.width + 12, kCard.height}, {740, kCard.height}},
                                           [sheet = sheet_] { return make<ItemStock>(sheet); });
  list_->openPageText(true, -10);
  on(AllianceEvent::CHANGE_STOCK_STATUS,
     [this](AllianceEvent& event) { change(event.stockID, event.stockStatus, event.item_stock); });
}

void PanelStock::BindData(const Value& content) {
  if (!content.isObject()) return;
  honorNum = content["total_honor"].toInt();
  silverNum = content["silver"].toInt();
  shop_level = content["store_level"].toInt();
  day_honor = content["day_honor"].toInt();
  // An answer without a result updates the figures but leaves the list alone; cards already drawn
  // keep the figures they were rendered with.
  if (content["result"].isUndefined()) return;
  const auto all = cards(content["result"]);
  list_->setData({all.begin(), all.end()});
}

// The card is held weakly because it may be gone by the time the answer arrives; both callbacks
// test it before use.
void PanelStock::change(int id, int status, Weak<ItemStock> card) {
  // The answer goes to the card that asked; a refusal puts its toggle back.
  PHPServer::getInstance().sendData("AllianceService.changeStockItemStatus", {playerId(), id, status},
                                    {.success = guard([card](const Value& answer) {
                                       RAlert::floatMsg(Lan::t(kChangedText));
                                       if (card) card->updateItemStock(answer["time_limit"].toInt());
                                     }),
                                     .noticeError = guard([card, status](const std::string&) {
                                       // The opposite of the status asked for is the one from
                                       // before: a refused 1 restores 0, the closed side.
                                       if (card) card->restore(status == 1 ? 0 : 1);
                                     })});
}

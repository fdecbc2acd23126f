/*
 * Lists goods in a scrolled column and buys them for tickets. A row holds its own quantity and
 * price and knows nothing of the tab: its buy button dispatches BUY_GOODS, which the tab listens
 * for and turns into a server request. The tab alone holds the ticket count, which it takes from a
 * bound reply and then lowers itself after each successful purchase.
 */
#include "view/ui/luckyWheel/TabShop.h"

#include "core/Lan.h"
#include "model/UserDataManager.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/item/MatterTb.h"
#include "model/tb/shop/GoodsTb.h"
#include "platform/data/Strings.h"
#include "server/PHPServer.h"
#include "ui/alert/RAlert.h"
#include "ui/base/ChosenCount.h"
#include "ui/button/CommonButtons.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/icon/ItemMatterTbBox.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/scroll/RVScrollBar.h"
#include "ui/sheet/CBigImages.h"
#include "view/ui/luckyWheel/HoldRepeat.h"
#include "view/ui/luckyWheel/LuckyEvent.h"
#include "view/ui/luckyWheel/LuckyWheelUI.h"

namespace luckyWheel {

namespace {

constexpr Point kCaptionAt{40, 80};
constexpr Point kTicketsAt{760, 76};
constexpr Point kBackgroundAt{20, 120};
constexpr double kBackgroundStretch = 1.15;
constexpr Point kListAt{20, 128};
constexpr Size kListWindow{920, 450};
// The window of 450 shows three whole rows and most of a fourth; the rest is reached by scrolling.
constexpr double kRowPitch = 114;
constexpr double kNameRoom = 200;  // Up to the price; a longer name is set smaller.
constexpr uint32_t kInk = 0x530E06, kRed = 0xE60000, kOrange = 0xFF6204;
constexpr uint32_t kBought = 33002, kNoQuantity = 33008;

// One row of goods, its quantity chosen with two held arrows.
class ItemLuckyShop : public RSprite {
 public:
  explicit ItemLuckyShop(const Value& row) : RSprite(true), row_(row) {
    const auto& sheet = LuckyWheelUI::getInstance().bigImages();
    const auto goods = getTb<GoodsTb>(row["id"].toInt());
    // Goods missing from the table give a price of 0, and the price label further down is left
    // out.
    price_ = goods ? goods->sell_price : 0;
    addPicture({}, sheet, "shop/bg_item2");
    if (const auto item = getTb<MatterTb>(row["item_id"].toInt())) {
      addAt<ItemMatterTbBox>({24, 14}, item, 0, 0, 1, true)->setOpenTips(false);
      addLabel({130, 36}, item->name(), {.color = kInk, .size = 28, .bold = true, .width = kNameRoom});
    }
    // Caption, card and price are set one after the other by the width of what stands before, so a
    // wider picture pushes the rest to the right.
    const auto caption = addPicture({340, 34}, sheet, "shop/tips_sell");
    const auto card = addPicture({caption->x() + caption->width() + 4, 28}, sheet, "shop/kapai");
    if (goods) addLabel({card->x() + card->width() + 4, 36}, concat(price_), {.color = kRed, .size = 28, .bold = true});
    const auto left = addAt<PSwfLoaderButton>({510, 28}, CommonButtons::leftArrow());
    addPicture({562, 30}, sheet, "shop/bg_num");
    quantityText_ = addLabel({562, 38}, "0", {.color = kOrange, .size = 28, .width = 85, .align = TextAlign::Center});
    ChosenCount::declare(*quantityText_, 0);
    // Mirrored, so it reaches left from its place.
    const auto right = addAt<PSwfLoaderButton>({704, 28}, CommonButtons::leftArrow());
    right->setScaleX(-1);
    // The number passed by the repeat is ignored: each call moves the quantity by one, however
    // long the arrow is held.
    luckyWheel::holdToRepeat(*this, left, [this](int) { change(-1); });
    luckyWheel::holdToRepeat(*this, right, [this](int) { change(1); });
    addAt<PSwfLoaderButton>({708, 22}, luckyWheel::buttonPaths("btn_buy_"), [this] { buy(); });
  }

 private:
  // The quantity stops at 0 on the way down and has no upper limit here. The text and the declared
  // count are set together so that they agree.
  void change(int by) {
    quantity_ = std::max(quantity_ + by, 0);
    quantityText_->setText(concat(quantity_));
    ChosenCount::declare(*quantityText_, quantity_);
  }

  void buy() {
    // A quantity of 0 only floats a message; no event goes out, so the tab sends nothing.
    if (quantity_ < 1) return RAlert::floatMsg(Lan::t(kNoQuantity));
    // The cost is the price of one piece; the tab multiplies it by the number.
    LuckyEvent event(Value::object({{"good_id", row_["id"]}, {"num", quantity_}, {"cost", price_}}));
    dispatch(LuckyEvent::BUY_GOODS, event);
  }

  Value row_;
  int price_ = 0;
  int quantity_ = 0;
  Ref<TextField> quantityText_;
};

// The rows of goods, one under the other.
class PanelShop : public RSprite {
 public:
  PanelShop() : RSprite(true) {}
  void update(const Value& rows) {
    // Rows are made anew, so quantities chosen before an update are back at 0 after it.
    disposeChildren();
    int index = 0;
    for (const Value& row : rows) addAt<ItemLuckyShop>({0, kRowPitch * index++}, row);
  }
};

}  // namespace

TabShop::TabShop() : RSprite(true) {
  if (LuckyWheelUI::getInstance().bigImages()) initUI();
}

void TabShop::initUI() {
  const auto& sheet = LuckyWheelUI::getInstance().bigImages();
  addPicture(kCaptionAt, sheet, "shop/tips2");
  const auto card = addPicture(kTicketsAt, sheet, "shop/kapai");
  ticketsText_ =
      addLabel({card->x() + card->width() + 6, kCaptionAt.y + 2}, "", {.color = kInk, .size = 28, .bold = true});
  const auto background = addImage(kBackgroundAt, "assets/images/ui/luckywheel/bg3");
  background->setScaleY(kBackgroundStretch);
  const auto list = make<PanelShop>();
  // The header knows the list only as an RSprite, since its class is local to this source.
  // bindData casts it back, so rows_ must hold nothing but a PanelShop.
  rows_ = list;
  addChild(make<RVScrollBar>(kListAt.x, kListAt.y, kListWindow.width, kListWindow.height, list, true));
  on(LuckyEvent::BUY_GOODS, [this](LuckyEvent& event) { buy(event.info); });
}

void TabShop::bindData(const Value& content) {
  // Null when the sheet was not there at construction and initUI did not run.
  if (!rows_) return;
  static_cast<PanelShop&>(*rows_).update(content["zawu"]);
  // A reply without the count leaves the present one standing, with the purchases already taken
  // off.
  if (content.has("jf_tickets")) {
    tickets_ = content["jf_tickets"].toInt();
    showTickets();
  }
}

void TabShop::showTickets() { ticketsText_->setText(concat(tickets_)); }

// Each purchase keeps its own cost, so that two under way each lower the count by their own.
void TabShop::buy(const Value& info) {
  // With a price of 30 and 4 pieces the cost is 120. It is captured by value, so the handler does
  // not depend on the event's data, which may be gone when the reply comes.
  const int cost = info["cost"].toInt() * info["num"].toInt();
  PHPServer::getInstance().sendData(kBuy, {playerId(), info["good_id"].toInt(), info["num"].toInt()},
                                    {.success = guard([this, cost] {
                                       RAlert::floatMsg(Lan::t(kBought));
                                       // Taken off only on success; a failed purchase leaves the
                                       // count as it was.
                                       tickets_ -= cost;
                                       showTickets();
                                     })});
}

}  // namespace luckyWheel

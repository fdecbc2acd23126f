/*
 * Lists offers for sale and carries out the purchase of one. Each cell draws itself from its offer
 * and, when its button is pressed, dispatches an event with the offer's id and cost; the panel
 * listens for it, has the player confirm the gold, and sends the request. The reply then credits
 * the goods, sets the gold balance and swaps the cell's button for the bought mark. Panel and
 * cells alike need the big picture sheet, and without it they stay empty.
 */
#include "view/ui/luckyWheel/PanelSellAlert.h"

#include "core/Lan.h"
#include "core/rtools/Format.h"
#include "model/UserDataManager.h"
#include "model/drop/RGetDropItem.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/item/MatterTb.h"
#include "platform/data/Strings.h"
#include "sdk/topUp/BuyGold.h"
#include "server/PHPServer.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/alert/RAlert.h"
#include "ui/award/AwardDropPanel.h"
#include "ui/button/CommonButtons.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/icon/ItemMatterTbBox.h"
#include "ui/list/BasicPageRender.h"
#include "ui/list/RPageMovePanel.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/sheet/CBigImages.h"
#include "view/ui/luckyWheel/HoldRepeat.h"
#include "view/ui/luckyWheel/LuckyEvent.h"
#include "view/ui/luckyWheel/LuckyWheelUI.h"

namespace {

constexpr Size kDialog{955, 595};
constexpr PageLayout kOffers{3, 1, {300, 400}, {890, 410}};
constexpr Point kListAt{35, 80};
constexpr double kPageTextRaise = -15;
constexpr uint32_t kRed = 0xE60000, kInk = 0x530E06, kPriceRed = 0xB90000;
constexpr uint32_t kUsedText = 33013, kConditionText = 33005, kDiscountText = 33009, kGoldAfter = 31113,
                   kBoughtText = 33014;
constexpr double kPlusGap = 10;
constexpr double kPrizeTwoLines = 22;
constexpr char kGoldIcon[] = "assets/images/img/icon_gold_small";

}  // namespace

namespace luckyWheel {

// One offer: its prize, its condition and price, and the buy button or the bought mark.
class ItemLuckySell : public BasicPageRender<Value> {
 public:
  // The offer only shows: its prize opens a tip and its button buys, and a press elsewhere on it turns the page.
  ItemLuckySell() { setMouseEnabled(false, InputOff::kShowOnly); }

  void render() override {
    // Everything is rebuilt from the offer, so the children of an earlier render must go first or
    // they would lie under the new ones.
    disposeChildren();
    if (isNull()) return;
    const Value& offer = data();
    const auto& sheet = LuckyWheelUI::getInstance().bigImages();
    if (!sheet) return;
    addImage({}, "assets/images/ui/luckywheel/other/bg_item.png");
    addPicture({20, 16}, sheet, "shop/title_condition");
    const int type = offer["type"].toInt();
    std::string prize;
    // Types 1 and 2 have a fixed icon and show the bare amount, such as 500. Any other type is
    // looked up as an item and reads as name * count; an id not in the table leaves out icon and
    // text, while condition, price and button still appear.
    if (type == 1 || type == 2) {
      const auto box = addAt<ItemMatterTbBox>({20, 60}, nullptr, 0, 0, 5, true);
      box->updateURL(type == 1 ? "assets/images/icon/equipments/a1.png" : "assets/images/icon/equipments/a11.png");
      prize = concat(offer["num"].toInt64());
    } else if (const auto item = getTb<MatterTb>(offer["sys_matter_id"].toInt())) {
      addAt<ItemMatterTbBox>({20, 60}, item, 0, 0, 5, true);
      prize = concat(item->name(), " * ", offer["num"].toInt64());
    }
    // Beside the icon's 90 pixels: a long name takes two lines of a smaller size, not four of its own.
    const auto prizeText =
        addLabel({130, 60}, prize, {.color = kInk, .size = 28, .width = 140, .twoLinesBelow = kPrizeTwoLines});
    // The height is known only once the text is laid out. A text 30 high goes to 60 + (90 - 30) /
    // 2 = 90, level with the middle of the icon.
    prizeText->setY(60 + (90 - prizeText->height()) / 2);
    addLabel({20, 170}, concat(Lan::t(kConditionText), offer["need_cjj"].toInt()),
             {.color = kInk, .size = 26, .width = 225, .wrap = true});
    addPicture({20, 230}, sheet, "shop/tips_sell");
    addImage({20, 270}, kGoldIcon);
    addLabel({60, 272}, concat(offer["need_gold"].toInt(), Lan::t(kDiscountText, offer["discount"].toString())),
             {.color = kPriceRed, .size = 24, .bold = true});
    // The offer is read again at the press instead of being captured, so the event carries what
    // the cell holds at that moment. The weak reference to the cell lets the reply find it later
    // without keeping it alive.
    btn_buy = addAt<PSwfLoaderButton>({80, 318}, luckyWheel::buttonPaths("buy"), [this] {
      if (isNull()) return;
      const Value& offer = data();
      LuckyEvent event(
          Value::object({{"id", offer["id"]}, {"cost_gold", offer["need_gold"]}, {"cost_tickets", offer["need_cjj"]}}),
          Weak<DisplayObject>(this));
      dispatch(LuckyEvent::BUY_SELLSGOODS, event);
    });
    bought_ = addPicture({80, 314}, sheet, "shop/buy");
    // State 1 makes the button work and state 2 puts the bought mark in its place. Any other
    // value, such as 0, shows the button disabled.
    const int state = offer["buy"].toInt();
    btn_buy->setEnabled(state == 1);
    updateStatus(state != 2);
  }

  // Button and mark take the same place, so just one of them may show. Besides render(), the reply
  // to a purchase calls this.
  void updateStatus(bool canBuy) {
    if (btn_buy) btn_buy->setVisible(canBuy);
    if (bought_) bought_->setVisible(!canBuy);
  }

  Ref<PSwfLoaderButton> btn_buy;

 private:
  Ref<Bitmap> bought_;
};

}  // namespace luckyWheel

using luckyWheel::ItemLuckySell;

void PanelSellAlert::open(const Value& data) {
  const auto& sheet = LuckyWheelUI::getInstance().bigImages();
  // Checked before the dialog is made, as the title picture comes from the sheet too.
  if (!sheet) return;
  const auto dialog = PAlertPanel::showUIPanel(make<PanelSellAlert>(data), kDialog.width, kDialog.height,
                                               {.close = true, .background = "img_guid9_2"});
  if (dialog) dialog->setTitle(sheet->getBitmap("shop/title_shop"));
}

PanelSellAlert::PanelSellAlert(const Value& data) : RSprite(true) {
  const auto& sheet = LuckyWheelUI::getInstance().bigImages();
  // Leaving here keeps goldText_ and topUp_ null. showGold() uses both unchecked, which holds
  // because its calls come from below this line or from a purchase that the list starts.
  if (data.isNull() || !sheet) return;
  addImage({20, 20}, "assets/images/ui/luckywheel/bg2");
  const auto caption = addLabel({50, 36}, Lan::t(kUsedText), {.color = kInk, .size = 26});
  // Set by the measured width of the caption, as its length depends on the language.
  addLabel({caption->x() + caption->width() + 6, 34}, concat(data["used_tickets"].toInt()),
           {.color = kRed, .size = 28, .bold = true});
  addImage({700, 34}, kGoldIcon);
  goldText_ = addLabel({740, 34}, "", {.color = kRed, .size = 28, .bold = true});
  // Made at the origin, since showGold() gives it its place. Text and button must both exist
  // before that call.
  topUp_ = addAt<PSwfLoaderButton>({}, CommonButtons::add(), [] { BuyGold::open(); });
  showGold(UserDataManager::getInstance().gold);
  addPicture({40, 530}, sheet, "shop/tips1");
  list_ = addAt<RPageMovePanel<ItemLuckySell>>(kListAt, kOffers);
  list_->openPageText(true, kPageTextRaise);
  list_->setData(std::vector<Value>(data["shop"].begin(), data["shop"].end()));
  // The event names its sender as a plain display object, so it is cast back to the cell type. If
  // the cast fails, the purchase still goes on, with no cell to mark.
  on(LuckyEvent::BUY_SELLSGOODS, [this](LuckyEvent& event) {
    buy(event.info, Weak<ItemLuckySell>(dynamic_cast<ItemLuckySell*>(event.item.get())));
  });
}

void PanelSellAlert::showGold(double gold) {
  goldText_->setText(RTools::numToWan(gold));
  // The button follows the end of the figure, whose width changes with the amount: a text 60 wide
  // at 740 puts it at 740 + 60 + 10 = 810.
  topUp_->setPosition(goldText_->x() + goldText_->width() + kPlusGap, 30);
}

// The cell goes with its own request, so that a second purchase under way cannot mark the wrong offer bought.
void PanelSellAlert::buy(const Value& info, const Weak<ItemLuckySell>& cell) {
  const int id = info["id"].toInt();
  RAlert::showGold(
      Lan::t(kGoldAfter), info["cost_gold"].toInt(), guard([this, id, cell] {
        PHPServer::getInstance().sendData(
            kBuy, {playerId(), id},
            {.success = [cell, redraw = guard([this](double gold) { showGold(gold); })](const Value& content) {
              // What the offer brought is told with it, each good by its name and count.
              std::vector<std::string> lines{Lan::t(kBoughtText)};
              auto& player = UserDataManager::getInstance();
              for (const Value& drop : content["drop_info"]["drop"]) {
                const auto record = RGetDropItem::getDropItem(DropRecord(drop));
                if (record) player.updateSingleAdd(record->type, record->num);
                if (const std::string line = AwardDropPanel::toldLine(DropRecord(drop)); !line.empty())
                  lines.push_back(line);
              }
              RAlert::floatMsg(join(lines, "<br/>"));
              const double gold = content["gold_balance"].toNumber();
              // The balance replaces the old figure instead of being added to it. It comes after
              // the loop over the goods, so gold among them is not counted on top of the server's
              // total.
              player.updateSingle(UserDataManager::TYPE_GOLD, gold);
              // The cell may be gone by the time the reply comes, and then there is nothing to
              // mark.
              if (const auto shown = cell.lock()) shown->updateStatus(false);
              redraw(gold);
            }});
      }),
      "lucky_sale_shop_buy");
}

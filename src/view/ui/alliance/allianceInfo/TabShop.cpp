/*
 * Shows the shop's goods as pages of cards and carries a purchase from the card to the server and
 * back. BindData joins the answer's lists into rows for the page list, and each ItemShop draws
 * itself from its row's flag. A press on a card raises SHOP_BUY with the item's id, flag and the
 * card itself; TabShop hears it, asks the player and sends the request. The answer then updates
 * the player's assets, the labels and the count on that card.
 */
#include "view/ui/alliance/allianceInfo/TabShop.h"

#include "core/Lan.h"
#include "core/rtools/Format.h"
#include "model/UserDataManager.h"
#include "model/drop/DropItem.h"
#include "model/drop/RGetDropItem.h"
#include "platform/data/Strings.h"
#include "server/PHPServer.h"
#include "ui/alert/RAlert.h"
#include "ui/amounts/RUserAssetsTF.h"
#include "ui/button/PBmpButton.h"
#include "ui/digits/CBmpNumLoad.h"
#include "ui/icon/ItemMatterIDBox.h"
#include "ui/list/RPageMovePanel.h"
#include "ui/loaders/CImageCache.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/message/SFloatTextEff.h"
#include "ui/sheet/CBigImages.h"
#include "ui/text/Stools.h"
#include "view/ui/alliance/allianceInfo/AllianceEvent.h"
#include "view/ui/alliance/allianceInfo/AllianceInfoUI.h"

namespace {

constexpr int kLeftText = 31111;
constexpr int kLimitedText = 31116;
constexpr int kClosedText = 31117;
constexpr int kJobLimitText = 31003;
constexpr int kBuyQuestion = 31113;
constexpr int kBoughtText = 31058;
constexpr int kDropText = 31125;
constexpr char kDontAskKey[] = "tm_shoptips";
constexpr Size kCell{285, 401};
constexpr uint32_t kInk = 0x530E06;

}  // namespace

// One goods card: its item, name, description, count, price and buy button.
class ItemShop : public BasicPageRender<ShopGoods> {
 public:
  explicit ItemShop(Ref<CBigImages> sheet) : sheet_(std::move(sheet)) {}

  // Counts down by one after a purchase, without asking the server for the new number. A count of
  // 5 becomes 4, and 1 becomes a visible 0; at 0 it stays as it is. Cards drawn without a count
  // have no label and are left alone.
  void updateNum() {
    if (!count_ || num_ <= 0) return;
    --num_;
    count_->setHtml(concat(num_));
  }

 protected:
  // Draws the whole card afresh from its row. The old children go first, and count_ is cleared
  // with them because its label was one of them and not every row makes a new one.
  void render() override {
    disposeChildren();
    count_ = nullptr;
    const Value& row = data().row;
    const std::string flag = row["flag"].toString();
    const bool war = flag == "award" || flag == "show_award";
    const bool stock = flag == "stock";
    num_ = row["num"].toInt();

    add<CImageCache>("assets/images/ui/allianceInfo/list1/kuang.png");
    // A card has one tag at most, and the first match wins: a war reward that is also new shows
    // the war tag, and a row both new and hot shows the new one.
    const char* tag = war                          ? "shop/tips_war"
                      : row["is_new"].toInt() == 1 ? "shop/tips_new"
                      : row["hot"].toInt() == 1    ? "shop/tips_hot"
                                                   : nullptr;
    if (tag) addPicture({4, 4}, sheet_, tag);

    // Stock rows keep name, description and price in a nested item_info, while the other rows hold
    // them directly. The item_id is read from the row itself in both cases.
    const Value& info = stock ? row["item_info"] : row;
    addAt<ItemMatterIDBox>({96, 40}, row["item_id"].toInt(), 0, 0, 5)->openTips();
    addLabel({10, 140}, escapeHtml(info["name"].toString()),
             {.color = 0xFF6204, .size = 24, .bold = true, .width = kCell.width - 20, .align = TextAlign::Center});
    // Store and award rows always carry the first label, even when tip_show is set. Other rows get
    // the second label if tip_show is above 0, and otherwise no count at all.
    const int countText = flag == "store" || flag == "award" ? kLeftText
                          : row["tip_show"].toInt() > 0      ? kLimitedText
                                                             : 0;
    if (countText != 0) {
      const auto label = addLabel({40, 176}, Lan::t(countText), {.color = kInk, .size = 20});
      // A num of 0 is drawn as an empty text, not as "0".
      count_ =
          addLabel({label->bounds().right() + 6, 176}, num_ == 0 ? "" : concat(num_), {.color = 0xB90000, .size = 20});
    }
    addPicture({20, 206}, sheet_, "shop/tips_open");
    addLabel({20, 240}, escapeHtml(info["desc"].toString()),
             {.color = kInk, .size = 20, .width = kCell.width - 40, .wrap = true});

    const auto price = addAt<RSprite>({40, 300});
    const auto sell = price->addPicture({}, sheet_, "shop/sell");
    // Only stock can be priced in gold, when its price_type is not 0; all other goods show the
    // honour icon.
    const bool gold = stock && info["price_type"].toInt() != 0;
    const auto icon =
        price->addPicture({sell->bounds().right() + 6, 0}, sheet_, gold ? "shop/icon_gold_small" : "shop/icon_honor");
    price->addAt<CBmpNumLoad>({icon->bounds().right() + 6, 2}, RTools::numToWan(info["price"].toNumber(), 100000), 2);

    const auto button = addAt<PBmpButton>({80, 340}, sheet_, "shop/btn_buy_", [this] { raiseBuy(); });
    button->moveClickNum = Tap::kTravel;
    // These rows are for show: price and button are hidden, and the button is disabled too. The
    // branches exclude each other, so the job limit is tested neither here nor for stock.
    if (flag == "show_award") {
      price->setVisible(false);
      button->setVisible(false);
      button->setEnabled(false);
    } else if (stock) {
      const bool open = row["is_open"].toInt() >= 1;
      if (!open) addLabel({20, 270}, Lan::t(kClosedText), {.color = 0xE60000, .size = 20});
      button->setEnabled(open);
    } else if (const int limit = row["job_limit"].toInt(); limit != 0) {
      addLabel({20, 270}, Lan::t(kJobLimitText, Stools::getJobByJobId(limit)), {.color = 0xE60000, .size = 20});
      // Lower job ids pass: with a limit of 2, jobs 1 and 2 can press the button and job 3 cannot.
      // A limit of 0 skips this branch and leaves the button enabled.
      button->setEnabled(AllianceInfoUI::getInstance().myinfo()["job_id"].toInt() <= limit);
    }
  }

 private:
  void raiseBuy() {
    const Value& row = data().row;
    AllianceEvent event;
    event.buy_itemFlag = row["flag"].toString();
    // A stock purchase is named by the id of its stock row, any other by the id of the item, so
    // the flag must travel with the id for the number to have a meaning.
    event.buy_itemID = event.buy_itemFlag == "stock" ? row["id"].toInt() : row["item_id"].toInt();
    event.item_shop = this;
    dispatch(AllianceEvent::SHOP_BUY, event);
  }

  Ref<CBigImages> sheet_;
  Ref<TextField> count_;
  int num_ = 0;
};

// The order of the names is the order of the cards, and rows keep their order within each list.
// The rows are not merged, so an item found in two lists gets two cards.
std::vector<ShopGoods> TabShop::joined(const Value& content) {
  std::vector<ShopGoods> goods;
  for (const char* list : {"items", "stock", "award", "alliance_battle_show"}) {
    for (const Value& row : content[list]) goods.emplace_back(row);
  }
  return goods;
}

TabShop::TabShop(Ref<CBigImages> sheet) : RSprite(true), sheet_(std::move(sheet)) {
  const auto back = addImage({0, 0}, "assets/images/ui/allianceInfo/bg");
  back->setScaleY(0.9);
  const auto position = addPicture({30, 470}, sheet_, "shop/position");
  job_ = addLabel({position->bounds().right() + 8, 470}, "", {.color = kInk, .bold = true});
  const auto honor = addPicture({250, 470}, sheet_, "shop/icon_honor");
  honor_ = addLabel({honor->bounds().right() + 8, 470}, "", {.color = kInk, .bold = true});
  const auto silver = addPicture({430, 470}, sheet_, "shop/title_allianceSilver");
  silver_ = addLabel({silver->bounds().right() + 8, 470}, "", {.color = kInk, .bold = true});
  add<RUserAssetsTF>(UserDataManager::TYPE_GOLD, kInk, 720, 466);
  // Cards are 285 wide at a pitch of 303, so three of them take 2 * 303 + 285 = 891 of the 900 in
  // view.
  list_ =
      addAt<RPageMovePanel<ItemShop>>({20, 10}, PageLayout{3, 1, {kCell.width + 18, kCell.height}, {900, kCell.height}},
                                      [sheet = sheet_] { return make<ItemShop>(sheet); });
  list_->openPageText(true, -14);
  on(AllianceEvent::SHOP_BUY,
     [this](AllianceEvent& event) { buy(event.buy_itemID, event.buy_itemFlag, event.item_shop); });
}

void TabShop::dispose() {
  RSprite::dispose();
  content_ = {};
}

// An answer that is not an object changes nothing. One without goods is kept in content_, but the
// list and the labels stay as they were.
void TabShop::BindData(const Value& content) {
  if (!content.isObject()) return;
  content_ = content;
  auto goods = joined(content);
  if (goods.empty()) return;
  list_->setData(std::move(goods));
  list_->slip();
  honor_->setHtml(RTools::numToWan(content["honor"].toNumber()));
  silver_->setHtml(RTools::numToWan(content["alliance_silver"].toNumber()));
  const Value& my = AllianceInfoUI::getInstance().myinfo();
  // The job comes from the alliance screen's own data, not from this answer, and the label waits
  // until that data has a job.
  if (my.has("job_id")) job_->setHtml(escapeHtml(Stools::getJobByJobId(my["job_id"].toInt())));
}

// Works in three steps: send runs on OK, applied on the server's answer, and redraw at its end.
// send and redraw use this object and are guarded; applied captures only redraw, so it can run
// without the tab. The card is held weakly, as it may be gone by the time the answer comes.
void TabShop::buy(int id, const std::string& flag, Weak<ItemShop> cell) {
  // The purchase keeps the card it was asked for.
  const auto send = guard([this, id, flag, cell] {
    const auto redraw = guard([this, cell](const Value& answer) {
      honor_->setHtml(RTools::numToWan(answer["honor"].toNumber()));
      content_.set("alliance_silver", answer["alliance_silver"]);
      silver_->setHtml(RTools::numToWan(answer["alliance_silver"].toNumber()));
      if (cell) cell->updateNum();
    });
    // What was paid and bought is booked even when the tab has gone; only the drawing is dropped.
    const auto applied = [redraw](const Value& answer) {
      UserDataManager& player = UserDataManager::getInstance();
      player.updateSingle(UserDataManager::TYPE_SILVER, answer["user_silver"].toNumber());
      // Gold is touched only if the answer has a balance, so a purchase that reports none leaves
      // the known gold alone.
      if (answer.has("gold_balance"))
        player.updateSingle(UserDataManager::TYPE_GOLD, answer["gold_balance"].toNumber());
      SFloatTextEff::getInstance().addNormalFloat(Lan::t(kBoughtText));
      if (const Value& drop = answer["drop"]; drop.isObject()) {
        // No item may come back for a drop, and then only the general message of the purchase is
        // shown.
        if (const auto item =
                RGetDropItem::getDropItem(drop["id"].toInt(), drop["type"].toString(), drop["num"].toInt64())) {
          SFloatTextEff::getInstance().addHtmlFloat(Lan::t(kDropText, item->name, item->num));
        }
      }
      redraw(answer);
    };
    PHPServer::getInstance().sendData(SERVER_ALLIANCE_STORYBUY, {playerId(), id, flag}, {.success = applied});
  });
  RAlert::show(Lan::t(kBuyQuestion), {.onOk = send, .cancel = true, .key = kDontAskKey});
}

/*
 * Draws one goods card from its StoreGoods record and carries out the purchase. render rebuilds
 * the whole card and ends early for locked goods, so the exchange button, the count and the stamp
 * exist only for the kinds of goods that need them. A tap leads to buy, which compares both
 * balances with the price before it asks the server; the answer then pays out the award, lowers
 * the player's balances and lets bought count limited goods down. The remaining number lives in
 * left_ and is written back to the record.
 */
#include "view/scene/pagoda/StoreItem.h"

#include <cmath>

#include "core/Lan.h"
#include "model/UserDataManager.h"
#include "model/drop/DropItem.h"
#include "model/drop/PGetDropArray.h"
#include "model/drop/RGetDropItem.h"
#include "platform/display/InputEvents.h"
#include "server/PHPServer.h"
#include "ui/alert/RAlert.h"
#include "ui/award/CAwardShow.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/grid9/PGrid9BasicPanel.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/pagoda/ItemShowByLock.h"
#include "view/scene/pagoda/PagodaScene.h"

namespace {

constexpr Size kCell{290, 401};
constexpr uint32_t kNeedsFloor = 500021, kLeft = 500022, kShortOfFirst = 41013, kShortOfSecond = 41014;
constexpr uint32_t kInk = 0x530E06;
// The card's picture is 280 wide, ten short of the list's cell: three cells a page in an 860 view cut the third
// card's frame off when it filled its cell. The contents stand about the card's middle, 140.
// The name has the card's width but for its frame: in 200 pixels a long one was set smaller than its neighbours.
constexpr Point kNameAt{9, 30};
// Starting at 9, the name ends at 9 + 262 = 271, which leaves 9 free on either side of the 280
// picture and centres it on 140.
constexpr double kNameWidth = 262;
constexpr Point kIconAt{85, 70};
constexpr Point kPriceCaptionAt{35, 200};
constexpr Point kFirstTokenAt{35, 240};
constexpr Point kSecondTokenAt{145, 240};
constexpr Point kExchangeAt{80, 290};
constexpr Point kCountAt{40, 352};
constexpr Point kNoteAt{27, 300};
constexpr Size kNote{225, 62};
constexpr double kNoteTextX = 46, kNoteTwoLines = 16;

}  // namespace

// The row sets every field, so the default can_buy of 1 holds only for a record made without a
// row.
StoreGoods::StoreGoods(const Value& row)
    : id(row["id"].toInt()),
      sys_drop_id(row["sys_drop_id"].toInt()),
      token_1(row["token_1"].toInt()),
      token_2(row["token_2"].toInt()),
      can_buy(row["can_buy"].toInt()),
      floor_require(row["floor_require"].toInt()),
      limit(row["limit"].toInt()),
      leave_num(row["leave_num"].toInt()) {}

StoreItem::StoreItem(Ref<CBigImages> sheet) : sheet_(std::move(sheet)) { setMouseEvent(true); }

std::pair<double, double> StoreItem::tokenBalances() {
  const Value& user = PagodaScene::getInstance().data["user_tower"];
  if (!user.isNull()) return {user["token_1"].toNumber(), user["token_2"].toNumber()};
  // A visit that began in the rooms has no floors answer: the player's own balances stand in.
  auto& player = UserDataManager::getInstance();
  return {player.getSingle(UserDataManager::TYPE_PRESTIGE), player.getSingle(UserDataManager::TYPE_SCORE)};
}

void StoreItem::render() {
  disposeChildren();
  // A locked card returns before these are made again, so they are cleared here to keep no
  // reference to disposed children.
  exchange_ = nullptr;
  count_ = nullptr;
  soldOut_ = nullptr;
  const auto& sheet = sheet_;
  const auto background = addPicture({}, sheet, "storeItemBg");
  background->setHeight(kCell.height);
  const StoreGoods& goods = data();
  const bool locked = goods.can_buy == 0;
  const DropList drops = PGetDropArray::getDropArray(goods.sys_drop_id);
  // A drop id may stand for several drops, but only the first gives the card its name and icon.
  // Without drops both are left out and the price is still drawn.
  if (!drops.empty()) {
    const auto shown = RGetDropItem::getDropItem(drops.front());
    addLabel(kNameAt, shown ? shown->name : "",
             {.color = kInk, .size = 24, .width = kNameWidth, .align = TextAlign::Center});
    add<ItemShowByLock>(drops.front(), kIconAt.x, kIconAt.y, 4, true, true, locked, sheet);
  }
  addPicture(kPriceCaptionAt, sheet, "tips_sell");
  addImage(kFirstTokenAt, "assets/images/img/mijuan0.png");
  addLabel(kFirstTokenAt + Point(42, 4), std::to_string(goods.token_1), {.color = kInk, .size = 22});
  addImage(kSecondTokenAt, "assets/images/img/miling0.png");
  addLabel(kSecondTokenAt + Point(42, 4), std::to_string(goods.token_2), {.color = kInk, .size = 22});
  // Only a limit of exactly 1 makes goods countable; for other goods leftToBuy() gives 0, which
  // does not mean sold out.
  left_ = goods.limit == 1 ? goods.leave_num : 0;
  if (locked) {
    const auto note = addAt<PGrid9BasicPanel>(kNoteAt, kNote.width, kNote.height, Padding(15),
                                              "assets/images/img/img_guid9_10.png", "img_guid9_10");
    addImage(kNoteAt + Point(10, 14), "assets/images/img/gantanhao.png");
    const auto text = addLabel(kNoteAt + Point(kNoteTextX, 0), Lan::t(kNeedsFloor, goods.floor_require),
                               {.color = kInk,
                                .size = 20,
                                .width = kNote.width - kNoteTextX - 10,
                                .twoLinesBelow = kNoteTwoLines});  // Not the floor's number alone on a line of its own.
    // Centres the text in the note once its height is known: a height of 40 gives 300 + floor(22 /
    // 2) = 311. Rounding down keeps the label on a whole pixel.
    text->setY(kNoteAt.y + std::floor((kNote.height - text->textHeight()) / 2));
    return;
  }
  exchange_ = addAt<PSwfLoaderButton>(
      kExchangeAt, StatePaths{"assets/images/button/duihuan1.png", "assets/images/button/duihuan2.png"},
      [this] { buy(); });
  exchange_->moveClickNum = Tap::kTravel;
  // Goods without a limit get neither count nor stamp, so showLeft, which uses both unchecked,
  // must not run for them; bought returns early on the same test.
  if (goods.limit != 1) return;
  count_ = addLabel(kCountAt, "", {.color = kInk, .size = 20, .width = 200, .align = TextAlign::Center});
  soldOut_ = addPicture(kExchangeAt + Point(-10, -20), sheet, "noAward");
  soldOut_->setScale(0.7);
  showLeft();
}

void StoreItem::showLeft() {
  const bool soldOut = left_ <= 0;
  // The stamp takes the place of the button and the count, so a sold-out card has nothing left to
  // tap.
  exchange_->setVisible(!soldOut);
  count_->setVisible(!soldOut);
  soldOut_->setVisible(soldOut);
  count_->setHtml(Lan::t(kLeft, left_));
}

void StoreItem::buy() {
  // A balance equal to the price is enough. With a price of 30 and 10 and balances of 30 and 9,
  // the first check passes and the second shows its message; no request goes out in that case.
  const auto [first, second] = tokenBalances();
  if (first < data().token_1) return (void)RAlert::show(Lan::t(kShortOfFirst));
  if (second < data().token_2) return (void)RAlert::show(Lan::t(kShortOfSecond));
  PHPServer::getInstance().sendData(
      SERVICE_BUY, {playerId(), data().id},
      {.success = [redraw = guard([this](const Value& content) { bought(content); })](const Value& content) {
        // Paid for, even when the store has closed meanwhile.
        CAwardShow::show(content["award"]);
        auto& player = UserDataManager::getInstance();
        // The costs come from the answer, not from the price on the card, and are negated because
        // updateSingleAdd adds: a cost of 30 is added as -30.
        player.updateSingleAdd(UserDataManager::TYPE_PRESTIGE, -content["cost_token_1"].toNumber());
        player.updateSingleAdd(UserDataManager::TYPE_SCORE, -content["cost_token_2"].toNumber());
        redraw(content);
      }});
}

void StoreItem::bought(const Value&) {
  if (data().limit != 1 || left_ <= 0) return;
  --left_;
  // Keeps the record in step with left_, so a later render of the same record starts from the
  // reduced number: after one purchase out of 3, from 2.
  data().leave_num = left_;
  showLeft();
}

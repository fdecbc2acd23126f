/*
 * Draws one grid cell from its row and carries a bid from the button to the server and back. The
 * row decides the look: null gives the empty picture, a `price` above 0 the raise button, anything
 * else the first-bid button. A press goes to `bid`, which checks the merit and opens the dialog;
 * the dialog hands its amount to `send`, whose answer puts the new price into the row. The merit
 * is held by the panel, so it is read at the press and lowered there after the answer.
 */
#include "view/ui/xiangyangkillaward/AwardItem.h"

#include "core/Lan.h"
#include "core/rtools/Colors.h"
#include "core/rtools/Html.h"
#include "model/UserDataManager.h"
#include "model/drop/PGetDropArray.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/item/MatterTb.h"
#include "server/PHPServer.h"
#include "ui/alert/RAlert.h"
#include "ui/button/PBmpButton.h"
#include "ui/icon/ItemMatterIDBox.h"
#include "ui/message/RCircleLoading.h"
#include "ui/sheet/CBigImages.h"
#include "view/ui/XiangyangKillAwardUI.h"
#include "view/ui/xiangyangkillaward/BidderShow.h"

namespace xiangyangkillaward {

namespace {

constexpr double kWidth = 262;
constexpr Point kNameAt{10, 14};
constexpr Point kIconAt{90, 52};
constexpr Point kBidAt{84, 128};
constexpr double kButtonY = 170;
constexpr int kIconClass = 1;
constexpr uint32_t kBidColor = 0xB90000;
constexpr int kTextNotEnough = 44007;

}  // namespace

void AwardItem::render() {
  // The cell is built anew on each call, so nothing drawn for an earlier row stays under the new
  // one.
  disposeChildren();
  // The cell only shows: its icon opens the item's tip, its button bids, and a press elsewhere swipes the grid.
  setMouseEnabled(false, isNull() || data().isNull() ? InputOff::kEmpty : InputOff::kShowOnly);
  const auto& sheet = XiangyangKillAwardUI::getInstance()._bigImages();
  if (!sheet) return;
  if (isNull() || data().isNull()) {
    addPicture({}, sheet, "框3");
    return;
  }
  const Value& row = data();
  const bool hasBid = row["price"].toInt() > 0;
  addPicture({}, sheet, hasBid ? "框2" : "框1");
  const DropList drops = PGetDropArray::getDropArray(row["award_id"].toInt());
  // Only the first drop stands for the award. Without drops the item is 0, which leaves out icon
  // and name but still draws the price and the button.
  const int item = drops.empty() ? 0 : drops.front().id;
  if (item > 0) {
    const auto icon = addAt<ItemMatterIDBox>(kIconAt, item, 0, 0, kIconClass, false);
    icon->openTips();
    if (drops.front().num > 1) icon->showOwnNum(drops.front().num);
    if (const auto matter = getTb<MatterTb>(item)) {
      addLabel(kNameAt, RTools::plainInColor(matter->name(), RTools::getHTMLColor(matter->colors)),
               {.size = 20, .width = kWidth - 20, .align = TextAlign::Center});
    }
  }
  if (hasBid) {
    const auto mark = addPicture(kBidAt, sheet, "功");
    addLabel(kBidAt + Point(mark->width() + 6, 4), row["price"].toString(), {.color = kBidColor, .size = 24});
  }
  const auto button = add<PBmpButton>(sheet, hasBid ? "加价" : "竞价", [this, item, hasBid] { bid(item, hasBid); });
  button->moveClickNum = Tap::kTravel;
  button->setPosition((kWidth - button->width()) / 2, kButtonY);
}

void AwardItem::bid(int item, bool raise) {
  const int merit = XiangyangKillAwardUI::getInstance().gongxun();
  // With exactly 100 merit a raise goes on, as 100 < 100 is false, while a first bid stops here,
  // as 100 <= 100 is true.
  if (raise ? merit < kLeastMerit : merit <= kLeastMerit) return RAlert::floatMsg(Lan::t(kTextNotEnough));
  // The dialog numbers its kinds 1 and 2, the request 0 and 1. The plain `raise` flag is passed
  // between them, and each side maps it to its own constants.
  make<BidderShow>(raise ? BidderShow::kRaise : BidderShow::kFirstBid)
      ->setData(Value::object({{"id", item}}), guard([this, raise](int amount) { send(amount, raise); }));
}

void AwardItem::send(int amount, bool raise) {
  if (isNull() || data().isNull()) return;
  const Value round = data()["npc_round"];
  if (raise) RCircleLoading::showAlpha();
  // The merit is the panel's: an answer after it has closed changes nothing.
  const auto settle = guard([this, round](const Value& content) {
    // The cell may hold another row by the time the answer comes; the round taken before sending
    // tells whether the price still belongs here.
    if (isNull() || data()["npc_round"] != round) return;
    Value row = data();
    row.set("price", content["my_price"]);
    XiangyangKillAwardUI& panel = XiangyangKillAwardUI::getInstance();
    panel.setGongxun(panel.gongxun() - content["cost_gongxun"].toInt());
    setData(row);
  });
  PHPServer::getInstance().sendData(SERVICE_JINGBIAO, {playerId(), round, amount, raise ? kRaise : kFirstBid},
                                    {.success = [settle, raise](const Value& content) {
                                      // Closed outside `settle`, so the loading sign goes even
                                      // when the cell no longer takes the answer.
                                      if (raise) RCircleLoading::close();
                                      settle(content);
                                    }});
}

}  // namespace xiangyangkillaward

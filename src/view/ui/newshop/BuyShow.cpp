/*
 * Builds the purchase dialog from an offer and gives its base a callback that sends the chosen
 * count to the server. The answer then drives the rest: bought tells the purchase and the goods in
 * floating lines and sets the gold balance.
 */
#include "view/ui/newshop/BuyShow.h"

#include <algorithm>
#include <iterator>

#include "core/Lan.h"
#include "model/UserDataManager.h"
#include "model/drop/RGetDropItem.h"
#include "model/rtools/Markup.h"
#include "platform/data/Strings.h"
#include "platform/text/Html.h"
#include "server/PHPServer.h"
#include "ui/alert/RAlert.h"
#include "ui/award/AwardDropPanel.h"
#include "ui/icon/ItemDropDataBox.h"
#include "ui/icon/ItemMatterIDBox.h"
#include "ui/message/RCircleLoading.h"

namespace {

constexpr int kIconKind = 4;
constexpr int kBoughtText = 26005;
constexpr uint32_t kInk = 0x530E06;

// Equipment is shown by its id, with tips opened; an equipment offer without drops falls through
// to the plain box, which is given the empty optional.
Ref<DisplayObject> iconOf(const GoldStoreOffer& offer) {
  const auto drop = offer.first();
  if (offer.show_type == GoldStoreOffer::kEquipment && drop) {
    const auto icon = make<ItemMatterIDBox>(drop->id, 0, 0, kIconKind);
    icon->openTips();
    return icon;
  }
  return make<ItemDropDataBox>(drop, 0, 0, kIconKind);
}

// The goods that arrive, a line for each, where the offer is more than one piece named as it ("Basket of Buns" is ten
// Steamed Buns): the line of the purchase names the offer alone.
std::vector<std::string> goodsLines(const DropList& drops, const std::string& offerName, int64_t count) {
  std::vector<std::string> lines;
  // A single piece gets a line just when its name differs from the offer's.
  if (drops.size() == 1 && drops.front().num == 1) {
    const auto reward = RGetDropItem::getDropItem(drops.front());
    if (!reward || reward->name == offerName) return lines;
  }
  for (DropRecord drop : drops) {
    // The drops are those of one offer: three baskets of ten buns are told as 30. The loop's own
    // copy is changed, not the list.
    drop.num *= count;
    if (std::string line = AwardDropPanel::toldLine(drop); !line.empty()) lines.push_back(std::move(line));
  }
  return lines;
}

// Runs whenever the answer comes, also after the dialog has closed.
void bought(const Value& content, const DropList& drops) {
  RCircleLoading::close();
  const std::string name = content["name"].toString();
  std::vector<std::string> lines = {
      Lan::t(kBoughtText, concat(RTools::changeToHtmlTxt(name), " X ", content["num"].toInt()))};
  // The name is markup, so it is turned to plain text before it is compared with an item's name.
  std::ranges::move(goodsLines(drops, htmlToText(name), content["num"].toInt64()), std::back_inserter(lines));
  RAlert::floatMsgArray(lines);
  // The balance is the server's figure, not worked out here from price and count.
  UserDataManager::getInstance().updateSingle(UserDataManager::TYPE_GOLD, content["gold_balance"].toNumber());
}

}  // namespace

// The callback holds the id and drops by value, since it runs after the constructor's reference to
// the offer may have ended.
BuyShow::BuyShow(const GoldStoreOffer& offer)
    : Buy(iconOf(offer), RTools::changeToHtmlTxt(offer.name), kInk, offer.new_price,
          [id = offer.item_id, drops = offer.drops](int count) {
            RCircleLoading::showAlpha();
            PHPServer::getInstance().sendData(SERVICE_GOLD_STORE_BUY, {playerId(), id, count},
                                              {.success = [drops](const Value& content) { bought(content, drops); },
                                               .noticeError = RCircleLoading::close});
          }) {}

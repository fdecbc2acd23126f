/*
 * Carries out selling and using in three steps: ask the player, send the request, book the answer.
 * Booking lowers the item's count, adjusts the wallet, shows what was gained and tells listeners
 * through the two events. The booking handlers hold a reference to this object, which keeps it
 * alive until the answer is handled. Each path ends in takeAway(), so the count changes only after
 * the server has answered.
 */
#include "view/ui/bag/PackItemActions.h"

#include <algorithm>

#include "core/ColorManager.h"
#include "core/GameManager.h"
#include "core/Lan.h"
#include "core/rtools/Colors.h"
#include "core/rtools/Html.h"
#include "core/scene/Screens.h"
#include "model/Wallet.h"
#include "model/drop/DropItem.h"
#include "model/drop/RGetDropItem.h"
#include "model/item/InfoSundry.h"
#include "model/rtools/DropTexts.h"
#include "ui/alert/RAlert.h"
#include "ui/award/AwardDropPanel.h"
#include "ui/award/CAwardShow.h"
#include "ui/message/RCircleLoading.h"
#include "view/game/systemJump/SystemJumpManager.h"
#include "view/scene/recruit/Recruit.h"
#include "view/ui/bag/ChangeUserNamePanel.h"

namespace {

constexpr uint32_t kUsed = 24000, kPreciousWarning = 24001, kSellQuestion = 24002, kSold = 24003, kUsedOnly = 24005,
                   kCostQuestion = 24007;
// An item id listed here makes use() open the name dialog instead of sending a request.
constexpr int kRenameCards[] = {97000005, 97000010};
constexpr int kBestCommonQuality = 3;

// The cost of using `count` pieces: a need of 200 becomes 600 for three. An item that is not an
// InfoSundry yields an empty list, which requestUse() takes as free.
DropList costOf(const Ref<InfoPackItem>& item, int count) {
  DropList cost;
  if (const auto stack = item.as<InfoSundry>()) cost.assign(stack->drop_need.begin(), stack->drop_need.end());
  for (DropRecord& part : cost) part.num *= count;
  return cost;
}

void payResources(const DropList& cost) {
  for (const DropRecord& part : cost) {
    // Only the player's own resources are taken from the wallet here. Items among the cost are
    // left to the refetch that bookUse() asks for.
    const auto resource = part.type == DropRecord::kUser ? RGetDropItem::getDropItem(part) : nullptr;
    if (resource) Wallet::pay(resource->type, part.num);
  }
}

}  // namespace

void PackItemActions::sell(const Item& item, int count) {
  const auto book = [=, self = Ref<PackItemActions>(this)](const Value& content) {
    const double silver = content["silver"].toNumber();
    self->takeAway(item, count);
    Wallet::earn(UserDataManager::TYPE_SILVER, silver);
    RAlert::floatMsg(Lan::t(kSold, item->name, silver));
  };
  const auto send = guard([=] {
    RCircleLoading::send("PackageService.sell", {playerId(), item->sysMatterId, item->id, count}, {.success = book});
  });
  // A single item of quality 4 or above gets the warning without a price; anything else gets the
  // question with the total.
  if (count == 1 && item->colors > kBestCommonQuality) {
    RAlert::show(Lan::t(kPreciousWarning), {.onOk = send, .cancel = true, .key = "pack_sell_colors"});
  } else {
    // Multiplied in 64 bits, as price times count can pass the int range.
    const std::string price =
        RTools::textAddColor(concat(int64_t{item->matterTb->price} * count), ColorManager::HTML_COLOR_RED_LIGHT);
    RAlert::show(Lan::t(kSellQuestion, price), {.onOk = send, .cancel = true, .key = "pack_sell_more"});
  }
}

void PackItemActions::use(const Item& item) {
  if (std::ranges::count(kRenameCards, item->sysMatterId) > 0) {
    // The dialog sends the use request itself, so just the booking of one card is left to do here.
    make<ChangeUserNamePanel>(*item, [=, self = Ref<PackItemActions>(this)] { self->bookUse(item, 1); });
  } else {
    requestUse(item, 1, {playerId(), item->sysMatterId, item->id});
  }
}

void PackItemActions::useMore(const Item& item, int count) {
  // The count is the fifth argument. The null fills the fourth place, where the rename dialog puts
  // the new name.
  requestUse(item, count, {playerId(), item->sysMatterId, item->id, nullptr, count});
}

void PackItemActions::requestUse(const Item& item, int count, Value::List arguments) {
  const auto book = [=, self = Ref<PackItemActions>(this)](const Value& content) {
    self->applyUse(item, count, content);
  };
  const auto send = guard([=] { RCircleLoading::send("PackageService.doUse", arguments, {.success = book}); });
  const DropList cost = costOf(item, count);
  // Nothing to pay means nothing to ask, so the request goes out at once.
  if (cost.empty()) return send();
  RAlert::show(Lan::t(kCostQuestion, RTools::dropListToText(cost, true, false)),
               {.onOk = send, .cancel = true, .key = concat("pack_use_cost_", item->sysMatterId)});
}

void PackItemActions::applyUse(const Item& item, int asked, const Value& content) {
  // An answer with `dizi` goes to the recruit view and is booked with the full count asked;
  // `result` is not read.
  if (content["dizi"].size() > 0) {
    make<Recruit>(content["dizi"]);
    return bookUse(item, asked);
  }
  const Value& result = content["result"];
  // The server may use fewer than asked: with 10 owned, 5 asked and 7 left, 3 were used and the
  // player is told. This must be read before bookUse() lowers ownNum.
  const int used = result.size() > 0 ? item->ownNum - result["left_num"].toInt() : asked;
  if (used != asked) RAlert::floatMsg(Lan::t(kUsedOnly, RTools::getHTMLColor(item->colors, false), item->name, used));

  // Payment follows the cost in the answer, not the estimate shown in the question, so it fits
  // what was really used.
  const DropList cost = result["drop_need"];
  const DropList drops = result["drop_info"];
  payResources(cost);
  if (drops.empty()) RAlert::floatMsg(Lan::t(kUsed));
  bookUse(item, used, drops, !cost.empty());
}

void PackItemActions::bookUse(const Item& item, int count, const DropList& drops, bool paidCost) {
  takeAway(item, count);
  const auto isItem = [](const DropRecord& drop) { return drop.type == DropRecord::kMatter; };
  // takeAway() corrects this one item only. A paid cost or an item among the drops can change
  // other entries of the bag, so the bag is fetched again.
  if (paidCost || std::ranges::any_of(drops, isItem)) emit(EVENT_REDATA);
  // Several drops and a single drop have separate displays; with none, neither opens.
  if (drops.size() > 1) CAwardShow::show(drops);
  if (drops.size() == 1) AwardDropPanel::showAward(drops);
}

void PackItemActions::takeAway(const Item& item, int count) {
  // The count is set before the event, because listeners receive the item itself and would
  // otherwise read the old number.
  item->setOwnNum(item->ownNum - count);
  emit(EVENT_CHANGE, item);
}

void PackItemActions::goToSynthesis(const MatterTb& fragment) {
  // `re_effect_a` serves twice: it goes along as the id, and the row it points to supplies the
  // type.
  Screens::open(GameManager::FORGE, Value::object({{"forgeUIType", "synthesis_detail"},
                                                   {"canpianType", 1},
                                                   {"type", MatterTb::getOrBlank(fragment.re_effect_a)->type},
                                                   {"re_effectID", fragment.re_effect_a}}));
}

void PackItemActions::followJumpWord(const MatterTb& item) {
  // Both ids travel with the jump, while `prop_to` alone gives its target.
  const Value data = Value::object({{"id", item.id}, {"sys_matter_id", item.sys_matter_id}});
  SystemJumpManager::jump(make<InfoSystemJump>(item.prop_to, data));
}

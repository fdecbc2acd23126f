/*
 * Keeps the ids ticked on the cards and turns them into a move between the hills, and also buys
 * back-hill room. Each answer is first written to the manager's roster and then announced through
 * the manager's events, on which the cards, counts and list redraw themselves.
 */
#include "view/ui/xiake/XiakeControl.h"

#include "core/Lan.h"
#include "model/Wallet.h"
#include "server/PHPServer.h"
#include "ui/alert/RAlert.h"
#include "ui/message/RCircleLoading.h"

namespace {

constexpr char SERVICE_AREA_CHANGE[] = "RecruitService.diZiAreaChange";
constexpr char SERVICE_ADD_DIZI[] = "RecruitService.addDizi";

constexpr uint32_t kTextNoneTicked = 21073;
constexpr uint32_t kTextBuyRoom = 21074;
constexpr uint32_t kTextBackHillFull = 21075;
constexpr uint32_t kTextFrontHillFull = 21076;
constexpr uint32_t kTextMoved = 21077;
constexpr uint32_t kTextRoomBought = 21078;
constexpr uint32_t kTextGearReturned = 21088;

}  // namespace

XiakeControl::XiakeControl(Ref<InfoXiakeManager> manager) : manager_(std::move(manager)) {
  // The ticked ids belong to the hill on screen, so a change of hill drops them.
  listen(manager_, InfoXiakeManager::EVENT_CHANGE_STATUS, [this] { selection_.clear(); });
}

void XiakeControl::setSelect(int id, bool selected) {
  // Erasing first keeps an id from standing twice; ticking it again moves it to the end.
  std::erase(selection_, id);
  if (selected) selection_.push_back(id);
  // With 3 free places, two ticks leave room, but the third makes 3 < 3 false, so the message
  // comes with the last tick that fits.
  if (!hasRoom())
    RAlert::floatMsg(Lan::t(manager_->curStatus() == Hill::Front ? kTextBackHillFull : kTextFrontHillFull));
  announceLimit();
}

void XiakeControl::announceLimit() {
  manager_->emit(hasRoom() ? InfoXiakeManager::EVENT_UNLOCK_SELECT : InfoXiakeManager::EVENT_LOCK_SELECT);
}

void XiakeControl::diziMove() {
  if (selection_.empty()) return RAlert::floatMsg(Lan::t(kTextNoneTicked));
  // The other tab may be on screen by the time a slow answer comes.
  const Hill from = manager_->curStatus();
  RCircleLoading::send(SERVICE_AREA_CHANGE, {playerId(), selection_, from == Hill::Front ? 1 : 0},
                       {.success = guard([this, from](const Value& content) { applyMove(from, content); })});
}

void XiakeControl::applyMove(Hill from, const Value& content) {
  // The roster follows the ids in the answer, not the ticks, which may have changed meanwhile.
  const std::vector<int> moved = content["npc_ids"].toInts();
  from == Hill::Front ? manager_->infoPanel().qsToHs(moved) : manager_->infoPanel().hsToQs(moved);
  RAlert::floatMsg(Lan::t(kTextMoved));
  if (content["have_zb"].toInt() == 1) RAlert::floatMsg(Lan::t(kTextGearReturned));
  // Cleared before the event, so that cards redrawn by it measure the limit against an empty
  // selection.
  selection_.clear();
  manager_->emit(InfoXiakeManager::EVENT_CHANGE_LIST);
}

void XiakeControl::packMore() {
  const InfoXiakePanel& roster = manager_->infoPanel();
  RAlert::showGold(Lan::t(kTextBuyRoom, roster.add_num), roster.need_gold, guard([this] { buyRoom(); }),
                   "xiake_more_pack");
}

void XiakeControl::buyRoom() {
  // The balance is set outside the guard because it uses nothing of this object; only applyRoom
  // needs it.
  const auto bought = [show = guard([this](int places) { applyRoom(places); })](const Value& content) {
    Wallet::setBalance(UserDataManager::TYPE_GOLD, content["gold_balance"]);
    show(content["cur_max_num"].toInt());
  };
  PHPServer::getInstance().sendData(SERVICE_ADD_DIZI, {playerId(), 1}, {.success = bought});
}

void XiakeControl::applyRoom(int places) {
  // The answer carries the new total, not the number of places added.
  manager_->infoPanel().hs_total_num = places;
  manager_->emit(InfoXiakeManager::EVENT__HOU_TOTAL);
  RAlert::floatMsg(Lan::t(kTextRoomBought));
  // Boxes locked for want of room may now be free again.
  announceLimit();
}

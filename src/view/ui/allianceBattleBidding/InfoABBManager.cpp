/*
 * Fetches the bidding's snapshot, sends bids and turns the answers into events. A snapshot fills
 * infoPanel first, then one of three state events goes out, and last the cooldown clock is started
 * or set again. A bid goes from apply, which checks the cooldown and the price, to send, which
 * checks the silver and posts it. Its answer updates infoPanel and raises EVENT_REFRESH.
 */
#include "view/ui/allianceBattleBidding/InfoABBManager.h"

#include "core/Lan.h"
#include "model/UserDataManager.h"
#include "server/PHPServer.h"
#include "ui/alert/RAlert.h"
#include "ui/base/PCountdown.h"
#include "ui/message/RCircleLoading.h"
#include "view/ui/allianceBattleBidding/BiddingApplyCDAlert.h"

namespace {

constexpr uint32_t kShortOfSilver = 34000, kBidTaken = 34001, kRefreshed = 34002, kConfirmBig = 34066;
constexpr char kSilver[] = "type_silver";

}  // namespace

EventType<> InfoABBManager::stateEvent(int state) {
  // States 2 and 3 both count as ended; a state outside 1 to 3, 0 included, means no bidding.
  if (state == 1) return EVENT_BIDDING_WORK;
  if (state == 2 || state == 3) return EVENT_BIDDING_END;
  return EVENT_BIDDING_NO;
}

void InfoABBManager::start() {
  PHPServer::getInstance().sendData(SERVICE_IN_PANEL, {playerId()},
                                    {.success = guard([this](const Value& content) { onSnapshot(false, content); })});
}

void InfoABBManager::refresh() {
  RCircleLoading::show();
  PHPServer::getInstance().sendData(
      SERVICE_IN_PANEL, {playerId()},
      {.success = guard([this](const Value& content) { onSnapshot(true, content); }), .error = RCircleLoading::close});
}

void InfoABBManager::onSnapshot(bool refreshing, const Value& content) {
  if (refreshing) {
    RCircleLoading::close();
    RAlert::floatMsgArray({Lan::t(kRefreshed)});
  }
  if (infoPanel) {
    // Later snapshots go into the same object, since a new one would lose the winners and the time
    // span when the answer lacks them.
    infoPanel->update(content);
  } else {
    infoPanel = std::make_unique<InfoABBPanel>(content);
  }
  emit(stateEvent(infoPanel->state));
  const auto tick = [this](int left) {
    // Kept at 0 or above, as apply takes a value above 0 for a running cooldown.
    if (infoPanel) infoPanel->applyLeftCD = std::max(left, 0);
    emit(EVENT_APPLY_CD);
  };
  // One clock serves the manager's whole life: the first snapshot starts it, later ones only set
  // its time.
  if (!cooldown_) {
    cooldown_ = make<PCountdown>(*this, infoPanel->applyLeftCD, nullptr, Action(), tick);
    cooldown_->start();
  } else {
    cooldown_->setTime(infoPanel->applyLeftCD);
  }
}

void InfoABBManager::apply(int price) {
  // Stored before the checks because send takes no argument and reads the price from here, also
  // when it runs later from the confirmation.
  price_ = price;
  if (!infoPanel) return;
  if (infoPanel->applyLeftCD > 0) {
    BiddingApplyCDAlert::open(*this);
    return;
  }
  // Just this exact price asks first; 499999 would go straight to send.
  if (price == kConfirmedPrice) {
    RAlert::show(Lan::t(kConfirmBig), {.onOk = guard([this] { send(); }), .cancel = true, .key = kConfirmKey});
    return;
  }
  send();
}

void InfoABBManager::send() {
  const int price = price_;
  if (UserDataManager::getInstance().getSingle(kSilver) < price) {
    RAlert::showMsgTip(Lan::t(kShortOfSilver));
    return;
  }
  RCircleLoading::show();
  PHPServer::getInstance().sendData(
      SERVICE_APPLY, {playerId(), price}, {.success = [refresh = guard([this](const Value& content) {
                                                         // This part needs the living manager, so it alone is
                                                         // guarded; the handler around it uses nothing of the
                                                         // manager.
                                                         if (infoPanel) infoPanel->updateApply(content);
                                                         emit(EVENT_REFRESH);
                                                       })](const Value& content) {
        RCircleLoading::close();
        // The silver is spent even if the panel has closed meanwhile.
        UserDataManager::getInstance().updateSingleAdd(kSilver, -content["cost_silver"].toInt());
        RAlert::floatMsg(Lan::t(kBidTaken));
        refresh(content);
      }});
}

void InfoABBManager::dispose() {
  // The clock goes before the panel that its tick writes to.
  if (cooldown_) cooldown_->dispose();
  cooldown_ = nullptr;
  infoPanel.reset();
  Object::dispose();
}

// The bidding's requests and its cooldown between bids, for one opening of the bidding panel. Listeners read
// `infoPanel` when an event comes.
#pragma once

#include <memory>
#include <string>

#include "platform/base/Object.h"
#include "view/ui/allianceBattleBidding/InfoABBPanel.h"

class PCountdown;

class InfoABBManager : public Object {
 public:
  static constexpr char SERVICE_IN_PANEL[] = "AllianceBattleService.inAllianceBattle";
  static constexpr char SERVICE_APPLY[] = "AllianceBattleService.apply";
  static constexpr EventType<> EVENT_BIDDING_NO{"event_bidding_no"};
  static constexpr EventType<> EVENT_BIDDING_WORK{"event_bidding_work"};
  static constexpr EventType<> EVENT_BIDDING_END{"event_bidding_end"};
  static constexpr EventType<> EVENT_REFRESH{"event_refresh"};
  static constexpr EventType<> EVENT_APPLY_CD{"event_apply_cd"};
  static constexpr int kConfirmedPrice = 500000;
  static constexpr char kConfirmKey[] = "allianceBattleBidding";

  void start();
  void refresh();
  void apply(int price);
  void dispose() override;

  // The event that a snapshot of that state raises.
  static EventType<> stateEvent(int state);

  std::unique_ptr<InfoABBPanel> infoPanel;

 private:
  void onSnapshot(bool refreshing, const Value& content);
  void send();

  Ref<PCountdown> cooldown_;
  int price_ = 0;
};

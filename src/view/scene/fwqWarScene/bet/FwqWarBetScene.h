// Guessing on the round of the finals that is open for it: its pairs one at a time, a contestant box for each side
// from which the player bets silver, gives flowers or throws eggs, and above them the round, the player's flowers and
// eggs and the time left. When the time is up the hub shows the round's fights.
#pragma once

#include <string>

#include "platform/data/Value.h"
#include "view/scene/BasicScene.h"

class BetCenter;
class BetTop;
class CBigImages;
struct InfoFwqWarBet;
struct InfoFwqWarBetNpc;

class FwqWarBetScene : public BasicScene {
 public:
  static constexpr EventType<> EVENT_GUESS{"event_guess"};
  static constexpr EventType<> EVENT_FLOWERS_EGGS{"event_flowers_eggs"};
  static constexpr char kGuessInfo[] = "ServerPkService.getGuessInfo";
  static constexpr char kRound[] = "ServerPkService.inRound";
  // The queues of the support dialogs, which close with the scene.
  static constexpr const char* kDialogTypes[] = {"fwqWarBet_eggs", "fwqWarBet_flowers", "fwqWarBet_xiazhu"};

  static FwqWarBetScene& getInstance() { return singleton<FwqWarBetScene>(); }

  void callBack(const std::string& command, const Value& content) override;
  void close() override;
  void dispose() override;
  // Keeps the contestant that changed, then raises the event.
  void sendEvent(EventType<> event, Ref<InfoFwqWarBetNpc> data);

  Ref<CBigImages> bigImages;
  Ref<InfoFwqWarBet> infoBet;
  Ref<InfoFwqWarBetNpc> dataEvent;

  const Ref<BetCenter>& center() const { return center_; }
  const Ref<BetTop>& top() const { return top_; }

 protected:
  void onShow(const Value& data) override;

 private:
  void build();
  void send(const char* command, Value::List args);
  void guessingOver(int round);

  Ref<RSprite> view_;
  Ref<BetTop> top_;
  Ref<BetCenter> center_;
};

// The quick battle: a short canned fight over the whole screen while the report is fetched, then victory or defeat with
// the choice of taking the award or watching the full battle.
//
//   MiniPK::getInstance().show(Value::object({{"pkID", id}, {"type", "worldbossScene"}}),
//                              guard([this](const Value& data) { fought(data["isWin"].toBool()); }),
//                              {.isPktype = MiniPK::kWorldBoss});
#pragma once

#include <optional>
#include <string>

#include "core/AdaptiveHandler.h"
#include "model/Wallet.h"
#include "model/drop/DropRecord.h"
#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

class MovieClip;

struct QuickBattleOptions {
  bool isData = true;       // Fetch the report. Without one, the outcome is the data's "isWin".
  bool isShowAward = true;  // The award button opens the reward pop-up, which credits it.
  std::string isPktype;     // Chooses the report service.
  bool isQuick = false;     // Take the award and close as soon as the report is there.
};

class MiniPK : public RSprite {
 public:
  static constexpr char kWorldBoss[] = "pkBoss", kXiangyang[] = "xiangyangkill", kEscort[] = "pkYunbiao";

  // () or (data): what `show` was given, with "pkData" (the report or null), "isWin" and the report's "zhixian".
  using Callback = AdaptiveHandler<void(const Value& data), Takes<>, Takes<0>>;

  static MiniPK& getInstance() { return singleton<MiniPK>(); }
  // The drop records of a report's "award"; none without its "user" part.
  static DropList pkawardToDrop(const Value& award);

  MiniPK();
  ~MiniPK() override;
  // Taken away with the windows at a log-out, it holds the heartbeat's balances no longer.
  void dispose() override;

  // `data` is also the start data of the full battle. `onTaken` runs only for the award or close button.
  void show(Value data, Callback onTaken = {}, QuickBattleOptions options = {});
  void close();
  // Presses the award or close button. Before the fight is decided, that reports a defeat.
  void btn2Click();

 private:
  void startFight(Ref<MovieClip> fight);
  void requestReport();
  void callBack(const Value& report);
  void giveUp();
  void watchFrame();
  void decide();
  void showOutcome();
  void showFullBattle();

  // All of it starts afresh at each `show`.
  struct Showing {
    Value data;
    Callback onTaken;
    QuickBattleOptions options;
    Value report = nullptr;
    DropList awards;
    // What the screen that fought tells of its own once the award is taken, as the inn's troublemaker pays it: the
    // server booked it with the report too, and the award button holds it out until that screen takes it on.
    DropList handedOn;
    bool isWin = false;
    int refusals = 0;
  };

  Showing showing_;
  Ref<CBigImages> sheet_;
  Ref<MovieClip> fight_;
  UniqueHandle frameWatch_;
  UniqueHandle afterFailure_;  // The next attempt, or the way out.
  // From the report's request until the award is credited: the server books it with the report, and the heartbeat's
  // figures, which hold it already, would have the award button credit it a second time.
  std::optional<Wallet::CreditHold> creditHold_;
};

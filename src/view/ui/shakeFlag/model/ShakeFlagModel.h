// The shake-flag event's data: the chips and the gold price of a shake, the last shake's reply, the ranking. Every
// request goes through `sendData`, behind the busy indicator, and every reply comes back here first.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/Wallet.h"
#include "model/drop/DropRecord.h"
#include "platform/base/Ref.h"
#include "platform/data/Value.h"
#include "server/CallHandlers.h"

struct ShakeFlagConditionObj {
  static ShakeFlagConditionObj parse(const Value& record);
  std::string id;
  int chip_num = 0;
  int need_num = 0;
};

struct ShakeFlagRankListObj {
  static ShakeFlagRankListObj parse(const Value& row);
  int id = 0;
  std::string name;
  int point = 0;
  DropList reward;
};

class ShakeFlagModel {
 public:
  static constexpr char GET_INIT_INFO[] = "YuandanService.Yuandan";
  static constexpr char GET_SHAKE_FLAG[] = "YuandanService.yaoQi";
  static constexpr char GET_RANKING_LIST[] = "YuandanService.topPage";
  static constexpr char GET_RANK_REWARD_LIST[] = "YuandanService.getTopGift";

  static ShakeFlagModel& getInstance() { return singleton<ShakeFlagModel>(); }
  ShakeFlagModel() = default;

  void sendData(const std::string& request, Value::List extra = {}, FaultHandler onFault = {});
  void onReply(const std::string& request, const Value& content);
  // The chips that the last shake spent come off, whatever the rewards were, as its rewards show; the gold that a
  // gold shake took was paid at its reply, and the buttons follow it.
  void updateCondition();
  int checkFreeShakeNum() const;
  // The flag has stopped: a reply already here is shown and paid for now.
  void flagStopped();
  // The screen has closed: a reward that waited for its flag is left to the next heartbeat's figures.
  void closed() { owed_.reset(); }

  int shakeType = 0;
  std::vector<ShakeFlagConditionObj> conditonList;
  int goldPrice = 0;
  Value rankInfo;
  std::vector<ShakeFlagRankListObj> rankRows;
  DropList rewardList;
  Value shakeFlagResult;
  bool shakePending = false;  // A shake's reply has come and waits for the flag to stop.

 private:
  void countChipsGained(const DropList& drops);

  // From the reply that booked a shake's reward until its pop-up credits it: a heartbeat meanwhile holds it already.
  std::optional<Wallet::AwardOwed> owed_;
};

// The cross-server spending ranking: players of all servers by the gold they spend, with rewards by place, and the
// hourly, history and all-server rankings. It talks to the tournament's server, which the login answer names.
#pragma once

#include "server/CallHandlers.h"
#include "view/ui/BasicUI.h"

class FwqWarRankMain;
struct InfoFwqWarRank;

class FwqWarRank : public BasicUI {
 public:
  static constexpr char kTotalRank[] = "ServerGoldCostService.inTotalRank";
  static constexpr char kClaim[] = "ServerGoldCostService.getAward";

  static FwqWarRank& getInstance() { return singleton<FwqWarRank>(); }
  // Sends on the tournament gateway with the home server id and platform id first, under the busy indicator.
  static void send(const std::string& command, Value::List args, SuccessHandler success);
  // Shows and credits a claimed award.
  static void showClaimed(const Value& content);

  void callBack(const std::string& command, const Value& content) override;
  void dispose() override;

  const Ref<CBigImages>& bigImages() const { return sheet_; }
  Ref<InfoFwqWarRank> infoPanel;

 protected:
  void onShow(const Value& data) override;

 private:
  void build();

  Ref<FwqWarRankMain> main_;
};

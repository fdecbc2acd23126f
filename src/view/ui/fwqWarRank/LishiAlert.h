// The history spending ranking: the player's rank and the least gold, and the reward rows with their claims.
#pragma once

#include "view/ui/fwqWarRank/RankWindow.h"

class LishiAlert : public RankWindow {
 public:
  static constexpr char kRequest[] = "ServerGoldCostService.inHistoryRank";

  LishiAlert();

 protected:
  void fill(const Value& content, PScrollContainer& rows) override;
};

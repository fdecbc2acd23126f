// The all-server celebration: the gold that all servers have spent, and the reward rows with their claims.
#pragma once

#include "view/ui/fwqWarRank/RankWindow.h"

class WulinAlert : public RankWindow {
 public:
  static constexpr char kRequest[] = "ServerGoldCostService.inAllRank";

  WulinAlert();

 protected:
  void fill(const Value& content, PScrollContainer& rows) override;
};

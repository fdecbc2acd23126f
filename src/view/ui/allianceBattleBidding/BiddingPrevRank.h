// The past biddings, a day a row with its highest and lowest bid. It opens itself and asks for them.
#pragma once

#include "ui/base/RSprite.h"

class BiddingPrevRank : public RSprite {
 public:
  static constexpr char SERVICE_LAST_APPLY_INFO[] = "AllianceBattleService.getLastApplyInfo";
  static constexpr int kRowsShown = 9;

  BiddingPrevRank();
};

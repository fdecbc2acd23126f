// The members who bid, by place, in pages of eight. It opens itself and asks for them.
#pragma once

#include "ui/base/RSprite.h"

class BiddingNpcRank : public RSprite {
 public:
  static constexpr char SERVICE_APPLY_INFO[] = "AllianceBattleService.getApplyInfo";

  BiddingNpcRank();
};

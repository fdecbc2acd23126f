// One place of the total ranking: rank, name and server, gold spent, the place's rewards, and for the player's own
// place in the list its highlight and claim.
#pragma once

#include "ui/base/RSprite.h"
#include "view/ui/fwqWarRank/info/InfoFwqWarRankSingle.h"

class PBmpButton;

class FwqWarRankMainBar : public RSprite {
 public:
  static constexpr Size kSize{790, 68};

  FwqWarRankMainBar(InfoFwqWarRankSingle info, bool autoShowMe);

  const Ref<PBmpButton>& claimButton() const { return claim_; }

 private:
  void addRewards(double x);
  void claim();

  InfoFwqWarRankSingle info_;
  Ref<PBmpButton> claim_;
};

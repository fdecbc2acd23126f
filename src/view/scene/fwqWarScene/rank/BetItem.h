// One of the player's bets: its round, the contestant, the silver and rate, the state, and the claim once the
// tournament is over.
#pragma once

#include "view/scene/fwqWarScene/rank/RankRow.h"

class BetItem : public RankRow {
 public:
  // The state of the bet's round: a prefix and the round's word.
  static std::string stateText(int nowRound, int isFinish);

 protected:
  bool isFiller(const Value& entry) const override;
  void drawEntry(const Value& entry) override;
  bool ownGround() const override { return false; }
};

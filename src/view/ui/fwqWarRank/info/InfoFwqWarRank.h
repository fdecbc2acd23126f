// The total spending ranking: its places, the player's rank, whether its reward can be claimed, and its reward tiers.
#pragma once

#include <string>
#include <vector>

#include "model/drop/DropRecord.h"
#include "platform/base/Ref.h"
#include "platform/data/Value.h"
#include "view/ui/fwqWarRank/info/InfoFwqWarRankSingle.h"

struct InfoFwqWarRank : RefCounted {
  explicit InfoFwqWarRank(const Value& answer);

  // The reward of a place: the first tier that holds it, an end_rank of 0 having no end.
  static DropList rankAward(const Value& tiers, int rank);
  DropList getRankAward(int rank) const { return rankAward(award, rank); }

  std::vector<InfoFwqWarRankSingle> top;
  int my_rank = 0;
  int status = 0;  // 2: the total reward can be claimed.
  std::string end_time;
  Value award;  // Tiers: start_rank, end_rank, reward.
};

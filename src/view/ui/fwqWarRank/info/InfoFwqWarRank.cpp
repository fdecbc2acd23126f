/*
 * Turns the ranking answer into plain fields once, numbering the places by their order in the
 * list, and finds the reward of a rank by walking the tiers.
 */
#include "view/ui/fwqWarRank/info/InfoFwqWarRank.h"

InfoFwqWarRankSingle::InfoFwqWarRankSingle(const Value& place, int position)
    : rank(place["rank"].toInt()),
      server_name(place["server_name"].toString()),
      name(place["name"].toString()),
      gold(place["gold"].toNumber()),
      is_receive(place["is_receive"].toInt()),
      isNull(!place.isObject() || place.size() == 0) {
  // The fifth place, position 4, gets rank 5 when its entry is empty.
  if (isNull) rank = position + 1;
}

InfoFwqWarRank::InfoFwqWarRank(const Value& answer)
    : my_rank(answer["my_rank"].toInt()),
      status(answer["status"].toInt()),
      end_time(answer["end_time"].toString()),
      award(answer["award"]) {
  int position = 0;
  for (const Value& place : answer["top"]) top.emplace_back(place, position++);
}

DropList InfoFwqWarRank::rankAward(const Value& tiers, int rank) {
  if (rank <= 0) return {};
  for (const Value& tier : tiers) {
    const int end = tier["end_rank"].toInt();
    // With tiers 1-1, 2-10 and 11-0, rank 500 takes the third.
    if (tier["start_rank"].toInt() <= rank && (end >= rank || end == 0)) return DropList(tier["reward"]);
  }
  return {};
}

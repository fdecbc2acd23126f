/*
 * Turns the login reply into the standing that the arena's views share, leaving the defaults where
 * the reply is null.
 */
#include "view/ui/arena/InfoArenaLogin.h"

InfoArenaLogin::InfoArenaLogin(const Value& content) {
  if (content.isNull()) return;
  if (content["opponents"].isList()) pkList = content["opponents"];
  lingpai = content["lingpai"].toInt();
  userArena = InfoUserArena(content["champion_data"]);
  curr_award = content["user_current_award"].toInt();
  award_list = content["award_range"];
  // The teams come in order; the first one missing ends them.
  const Value& top = content["top12"];
  for (int t = 1; t <= kTeams; ++t) {
    const Value& list = top[std::to_string(t)];
    if (!list.isContainer()) break;
    // Team ids count from 1 and rankList from 0, so team 1 fills rankList[0].
    for (const Value& entry : list) rankList[t - 1].emplace_back(entry);
  }
}

const std::vector<InfoRankSingle>& InfoArenaLogin::team(int teamId) const {
  // Static, so the reference returned for an id out of range stays valid.
  static const std::vector<InfoRankSingle> kNone;
  return teamId >= 1 && teamId <= kTeams ? rankList[teamId - 1] : kNone;
}

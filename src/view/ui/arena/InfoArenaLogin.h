// The arena's login answer: the player's standing, the opponents, the top players of the eight teams of the group.
#pragma once

#include <array>
#include <vector>

#include "platform/base/Ref.h"
#include "view/ui/arena/InfoRankSingle.h"
#include "view/ui/arena/InfoUserArena.h"

struct InfoArenaLogin : RefCounted {
  static constexpr int kTeams = 8;

  explicit InfoArenaLogin(const Value& content);

  // The top list of team 1 to 8; empty for any other.
  const std::vector<InfoRankSingle>& team(int teamId) const;

  InfoUserArena userArena;
  Value pkList;  // The opponents in the server's order; null without a list.
  std::array<std::vector<InfoRankSingle>, kTeams> rankList;
  int curr_award = 0;  // The award row, from 1, that the standing earns.
  Value award_list;
  int lingpai = 0;  // Arena tokens.
};

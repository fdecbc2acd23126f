// The rules of the team room that need no display: whose seats count for readiness, how many seats are taken, where a
// dragged row lands, and the invitation posted to the world chat.
#pragma once

#include <string>
#include <vector>

#include "platform/data/Value.h"

struct TeamInstanceTb;

namespace teamInstance::RoomRules {

inline constexpr int kSeats = 4;

// The member of seat 1 to 4 of a team record, or undefined for a free seat.
Value memberAt(const Value& team, int seat);
// The taken seats of a team record.
int seatCount(const Value& team);
// The seats for readiness: those of "team_info" when the answer carries a "team_id", else those of "info".
const Value& readinessTeam(const Value& answer);
// Whether the player of `uid` sits in one of those seats and is ready. False without an answer.
bool ownReady(const Value& answer, int uid);
// The seat (0 to 3) of that player in those seats, or -1.
int ownSeat(const Value& answer, int uid);

// The first row other than `dragged` whose extent, both ends included, holds `y`; -1 for none.
int dropTarget(const std::vector<double>& rowTops, double rowHeight, int dragged, double y);

// The difficulty word of a grade 1 to 3, from the three words of the text joined by "|"; empty for any other.
std::string difficultyWord(const std::string& words, int difficulty);
// The leader's "name" with "LV." and the level; empty when the leader has no seat. Braces and bars are left out, so
// that the name cannot add a link of its own to the chat's markup.
std::string leaderLine(const Value& team);
// The chat markup of the join link.
std::string joinLink(int ownId, const Value& team, const TeamInstanceTb& instance);

}  // namespace teamInstance::RoomRules

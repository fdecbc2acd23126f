/*
 * Answers questions about team records and server answers without keeping any state. The seat
 * lookups all go through memberAt, which counts seats from 1 as the records do, while ownSeat
 * hands out seats from 0.
 */
#include "view/scene/teamInstance/RoomRules.h"

#include "core/rtools/Values.h"
#include "model/tb/activity/TeamInstanceTb.h"
#include "platform/data/Strings.h"

namespace teamInstance::RoomRules {

Value memberAt(const Value& team, int seat) {
  // A seat whose entry is null becomes an undefined Value, so callers need just isNull to tell a
  // free seat.
  const Value& member = team["member"][std::to_string(seat)];
  return RTools::IsNotNull(member) ? member : Value();
}

int seatCount(const Value& team) {
  int taken = 0;
  for (int seat = 1; seat <= kSeats; ++seat) taken += memberAt(team, seat).isNull() ? 0 : 1;
  return taken;
}

// The result can refer into the answer, so the answer must outlive it.
const Value& readinessTeam(const Value& answer) { return answer.has("team_id") ? answer["team_info"] : answer["info"]; }

int ownSeat(const Value& answer, int uid) {
  const Value& team = readinessTeam(answer);
  for (int seat = 1; seat <= kSeats; ++seat) {
    const Value member = memberAt(team, seat);
    if (!member.isNull() && member["uid"].toInt() == uid) return seat - 1;
  }
  return -1;
}

bool ownReady(const Value& answer, int uid) {
  const int seat = ownSeat(answer, uid);
  // ownSeat counts from 0 and memberAt from 1, hence the + 1; the -1 of an absent player must be
  // ruled out first.
  return seat >= 0 && memberAt(readinessTeam(answer), seat + 1)["ready"].toInt() == 1;
}

int dropTarget(const std::vector<double>& rowTops, double rowHeight, int dragged, double y) {
  for (int row = 0; row < std::ssize(rowTops); ++row) {
    // With tops 0 and 50 and height 50, y = 50 fits both rows and gives row 0, or row 1 when row 0
    // is the one dragged.
    if (row != dragged && y >= rowTops[row] && y <= rowTops[row] + rowHeight) return row;
  }
  return -1;
}

std::string difficultyWord(const std::string& words, int difficulty) {
  const std::vector<std::string> parts = split(words, "|");
  // For "a|b|c", grade 2 gives "b". The length check keeps a text with too few words from being
  // read past its end.
  return difficulty >= 1 && difficulty <= std::ssize(parts) && difficulty <= 3 ? parts[difficulty - 1] : std::string();
}

std::string leaderLine(const Value& team) {
  const int leader = team["uid"].toInt();
  for (int seat = 1; seat <= kSeats; ++seat) {
    const Value member = memberAt(team, seat);
    if (member.isNull() || member["uid"].toInt() != leader) continue;
    std::string name = member["name"].toString();
    std::erase_if(name, [](char c) { return c == '{' || c == '}' || c == '|'; });
    return concat(name, "LV.", member["level"].toInt());
  }
  return {};
}

std::string joinLink(int ownId, const Value& team, const TeamInstanceTb& instance) {
  // Own id 7, team id 12, "h_p" 1 and group 3 give "{zd|7|12|1|3}".
  return concat("{zd|", ownId, "|", team["id"].toInt(), "|", team["h_p"].toInt(), "|", instance.group, "}");
}

}  // namespace teamInstance::RoomRules

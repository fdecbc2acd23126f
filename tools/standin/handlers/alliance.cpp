// The alliance's notice is the alliance's, not the leader's: every member reads the one the leader saved.
#include <cmath>

#include "standin/Handler.h"
#include "standin/Player.h"

namespace standin {
namespace {

const Handler kNotice("AllianceService.updateAffiche", [](Call& call) -> Value {
  const Value answer = call.data();
  const int alliance = call.player().get("alliance.id").toInt();
  if (alliance == 0 || call.args[1].toInt() != alliance) return answer;
  for (Player* other : call.others()) {
    if (other->get("alliance.id").toInt() == alliance) other->set("alliance.notice", call.args[2]);
  }
  return answer;
});

// The donations: each level may be given so many times a day (its "limit" in the written list), and what the player
// gave today and the contribution it earned him are kept, so that the donation panel shows them after a restart.
constexpr char kDonations[] = "alliance.donations";
constexpr int kDaySeconds = 86400;
constexpr int kNoDonationsLeft = 1;

// The donations given today by level; a new day starts them over.
Value donationsToday(Call& call) {
  Player& player = call.player();
  const double today = std::floor(call.now() / kDaySeconds);
  if (player.get(concat(kDonations, ".day")).toNumber() != today) {
    player.set(kDonations, Value::object({{"day", today}}));
  }
  return player.get(kDonations);
}

// The levels of the written list, with the donations left today in place of each level's daily limit.
Value buildLevels(Call& call) {
  const Value given = donationsToday(call);
  Value levels = call.data("AllianceService.buildList")["build"];
  Value::List left;
  for (const auto& [level, entry] : levels.entries()) {
    Value row = entry;
    if (row.has("limit")) row.set("limit", std::max(0.0, row["limit"].toNumber() - given[level].toNumber()));
    left.push_back(std::move(row));
  }
  return Value(std::move(left));
}

const Handler kBuildList("AllianceService.buildList", [](Call& call) -> Value {
  Value answer = call.data();
  answer.set("build", buildLevels(call));
  return answer;
});

const Handler kDonate("AllianceService.upBuild", [](Call& call) -> Value {
  const std::string level = call.args[2].toString();
  const Value row = buildLevels(call)[level];
  if (row["limit"].toNumber() <= 0) throw Refusal{kNoDonationsLeft, "No donations of this kind are left today."};
  Value answer = call.data();
  call.player().add(concat(kDonations, ".", level), 1);
  call.player().add("alliance.contribute", row["award_contribute"].toNumber());
  return answer;
});

}  // namespace
}  // namespace standin

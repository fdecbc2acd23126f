// The sect brotherhood takes heroes of "backHill" and books their points in the sect's yiqi of "youxue.sects". Every
// sect wants the same group of three kinds; a hero of the lowest grade below level 5 is refused, and one from level 30
// counts as trained.
#include <algorithm>

#include "platform/data/Strings.h"
#include "standin/Handler.h"

namespace standin {
namespace {

// All three handlers walk this list, but only the give-up writes it, replacing it whole with the
// heroes that stay.
constexpr char kBackHill[] = "backHill";
// The order fixes which slot of the give-up's tally belongs to which kind.
constexpr int kGroupKinds[] = {1014, 1009, 1011};
constexpr int kGroupBonus = 60;
constexpr int kTrainedLevel = 30;
constexpr int kPrivilegeBonus = 10;
constexpr int kTrainingReturn = 90002001;

// The division is between integers, so levels count in steps of five: colors 3 at level 34 gives
// 30 + 6 = 36.
int pointsOf(const Value& hero) { return hero["colors"].toInt() * 10 + hero["level"].toInt() / 5; }

// Both conditions must hold: colors 2 at level 4 is refused, while colors 2 at level 5 and colors
// 3 at level 1 pass.
bool refused(const Value& hero) { return hero["colors"].toInt() <= 2 && hero["level"].toInt() < 5; }

bool isGroupKind(int kind) { return std::ranges::count(kGroupKinds, kind) > 0; }

// Callers test the path for empty before they build on it.
std::string sectPath(const Player& player, const Value& sect) {
  return player.find("youxue.sects", "sys_menpai_id", sect.toInt());
}

// Callers walk the heroes and not the ids, so an id sent twice still counts its hero once.
bool listed(const Value& ids, const Value& hero) { return std::ranges::count(ids.toInts(), hero["id"].toInt()) > 0; }

const Handler kRecommend("XinfaService.recommendRecycleDizi", [](Call& call) {
  Value heroes = Value::list(), single = Value::list(), refusedIds = Value::list();
  Value groupList = Value::object();
  // Each kind gets its list beforehand, so the answer has all three keys even when no hero fills
  // them.
  for (const int kind : kGroupKinds) groupList.set(std::to_string(kind), Value::list());
  for (const Value& hero : call.player().get(kBackHill)) {
    heroes.push(Value::object({{"id", hero["id"]},
                               {"system_npc_id", hero["system_npc_id"]},
                               {"user_npc_name", hero["user_npc_name"]},
                               {"level", hero["level"]},
                               {"colors", hero["colors"]},
                               {"exp_add", pointsOf(hero)}}));
    const int kind = hero["system_npc_id"].toInt();
    // Refusal is tested first, so a refused hero of a group kind is not offered for the group,
    // though it still shows in "houshan_dizi" with its points.
    if (refused(hero)) {
      refusedIds.push(hero["id"]);
    } else if (isGroupKind(kind)) {
      Value members = groupList[std::to_string(kind)];
      members.push(hero["id"]);
      groupList.set(std::to_string(kind), members);
    } else {
      single.push(hero["id"]);
    }
  }
  const std::string sect = sectPath(call.player(), call.args[1]);
  return Value::object({{"houshan_dizi", heroes},
                        {"group", Value::object({{"add", kGroupBonus}, {"list", groupList}})},
                        {"single", single},
                        {"unReceive", refusedIds},
                        {"exp", sect.empty() ? Value(0) : call.player().get(concat(sect, ".exp"))},
                        {"volume", call.player().get("roster.backPlaces")},
                        {"tequan", call.player().get("jieyi.tequan").toInt()}});
});

// What giving up trained heroes returns: one token of their training each.
Value trainingReturn(int trained) {
  Value award = Value::list();
  if (trained > 0) award.push(Value::object({{"type", "matter"}, {"id", kTrainingReturn}, {"num", trained}}));
  return award;
}

// The question before giving heroes up: what they would return, which the give-up itself hands out.
const Handler kConfirm("XinfaService.confirmRecycleDizi", [](Call& call) {
  // No test for refusal is needed here: a refused hero is below level 5 and can't reach the
  // trained level, so this count agrees with the give-up's.
  int trained = 0;
  for (const Value& hero : call.player().get(kBackHill)) {
    if (listed(call.args[1], hero) && hero["level"].toInt() >= kTrainedLevel) ++trained;
  }
  return Value::object({{"train_num", trained}, {"award", trainingReturn(trained)}});
});

const Handler kRecycle("XinfaService.recycleDizi", [](Call& call) {
  // The sect is the second argument here but the first in the recommendation. It is checked before
  // anything is written, so an unknown sect costs no heroes.
  const std::string sect = sectPath(call.player(), call.args[2]);
  if (sect.empty()) throw Refusal{1, "No such sect."};
  Value kept = Value::list(), given = Value::list(), notGiven = Value::list();
  int points = 0, trained = 0;
  int kinds[std::size(kGroupKinds)] = {};
  for (const Value& hero : call.player().get(kBackHill)) {
    if (!listed(call.args[1], hero)) {
      kept.push(hero);
    } else if (refused(hero)) {
      // A listed but refused hero must go back into the kept list too, or the write below would
      // drop it.
      kept.push(hero);
      notGiven.push(hero["id"]);
    } else {
      given.push(hero["id"]);
      trained += hero["level"].toInt() >= kTrainedLevel;
      points += pointsOf(hero);
      for (size_t k = 0; k < std::size(kGroupKinds); ++k) kinds[k] += hero["system_npc_id"].toInt() == kGroupKinds[k];
    }
  }
  // The scarcest kind sets the number of full groups: counts of 2, 1 and 3 make one group and add
  // 60, and a missing kind adds nothing.
  points += *std::ranges::min_element(kinds) * kGroupBonus;
  // The bonus is a flat 10 for the whole call, however many heroes go, and nothing when none was
  // accepted.
  const int privilege = call.player().get("jieyi.tequan").toInt() == 1 && !given.empty() ? kPrivilegeBonus : 0;
  call.player().set(kBackHill, kept);
  const double total = call.player().add(concat(sect, ".exp"), points + privilege);
  return Value::object({{"recycle", given},
                        {"unRecycle", notGiven},
                        {"exp", total},
                        {"tequan_add", privilege},
                        {"award", trainingReturn(trained)}});
});

}  // namespace
}  // namespace standin

// Sealing and unsealing the player's skills: the sealed ones are listed apart from the others.
#include <algorithm>

#include "platform/data/Strings.h"
#include "standin/Handler.h"

namespace standin {
namespace {

constexpr char kOwned[] = "library.owned";
constexpr char kSealed[] = "skillSealed.sealed";
constexpr int kTopLevel = 10;  // The sample's skills: node * 100 + level.
constexpr const char* kKinds[] = {"shengong", "waigong", "neigong", "bingqi"};

bool isSealed(const Player& player, int skillId) {
  return std::ranges::count(player.get(kSealed).toInts(), skillId) > 0;
}

Value sideOf(const Player& player, bool sealed) {
  Value side = Value::object();
  // Each kind gets its list even when no skill falls under it, so an empty side still answers with
  // four empty lists.
  for (const char* kind : kKinds) side.set(kind, Value::list());
  for (const Value& skill : player.get(kOwned)) {
    const int id = skill["system_skill_id"].toInt();
    // The two calls with opposite flags split the owned skills, so each one lands on exactly one
    // side.
    if (isSealed(player, id) != sealed) continue;
    Value entry = skill;
    // Whole division drops the level and keeps the node: skill 1203 gives 1200, and its top level
    // is 1210.
    entry.set("max_level_id", id / 100 * 100 + kTopLevel);
    // The kind follows from the node's remainder by four: skill 1203 has node 12, remainder 0, and
    // is listed under shengong.
    const char* kind = kKinds[id / 100 % 4];
    Value list = side[kind];
    list.push(entry);
    side.set(kind, list);
  }
  return side;
}

const Handler kInfo("UserSkillService.archiveInfo", [](Call& call) {
  return Value::object(
      {{"skill", Value::object({{"left", sideOf(call.player(), false)}, {"right", sideOf(call.player(), true)}})}});
});

const Handler kArchive("UserSkillService.skillArchive", [](Call& call) {
  Player& player = call.player();
  const int id = call.args[1].toInt();
  if (player.find(kOwned, "system_skill_id", id).empty()) throw Refusal{1, "You have not learnt that skill."};
  const bool seal = call.args[2].toInt() == 1;
  // A request that would change nothing is refused, which also keeps an id from being added to the
  // sealed list twice.
  if (isSealed(player, id) == seal) throw Refusal{1, seal ? "It is sealed already." : "It is not sealed."};
  std::vector<int> sealed = player.get(kSealed).toInts();
  if (seal) {
    sealed.push_back(id);
  } else {
    std::erase(sealed, id);
  }
  player.set(kSealed, Value(sealed));
  return Value::object();
});

}  // namespace
}  // namespace standin

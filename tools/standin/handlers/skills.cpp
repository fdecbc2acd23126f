// The player's martial skills: their levels, cultivation experience, new marks and teacher relation. A step adds
// experience; a full skill rises a level by itself, but at its first level and where the break-through needs an item
// it waits for the break-through. A break-through that needs a manual is a gamble: its first try fails, so that the
// refusal can be seen. The first level's, which the tutorial leads to, is sure. A step is the manual read that the
// day's task asks.

#include "standin/DailyTasks.h"
#include "standin/Handler.h"

namespace standin {
namespace {

constexpr char kOwned[] = "library.owned";
constexpr int kTopLevel = 10;    // Every skill of the sample has ten levels, id node * 100 + level.
constexpr int kStepGain = 40;    // Experience a step adds.
constexpr int kStepCost = 500;   // Martial spirit a step costs.
constexpr int kExpALevel = 100;  // Full experience per level.
constexpr int kRelationMax = 50;
constexpr char kBreakItem[] = "52009,1";
constexpr int kSureRate = 100;   // Of a break-through, in per cent.
constexpr int kGambleRate = 50;  // Of one that needs a manual.

std::string pathOf(Call& call, const Value& skillId) {
  const std::string path = call.player().find(kOwned, "system_skill_id", skillId.toInt());
  if (path.empty()) throw Refusal{1, "You have not learnt that skill."};
  return path;
}

int fullExp(const Value& skill) { return skill["level"].toInt() * kExpALevel; }
// Every fifth level needs a manual to break through.
bool needsItem(const Value& skill) { return skill["level"].toInt() % 5 == 0; }
// The first level, which the tutorial breaks through, and those that need a manual wait for the break-through.
bool waitsForBreak(const Value& skill) { return skill["level"].toInt() == 1 || needsItem(skill); }

Value information(const Value& skill) {
  const int level = skill["level"].toInt();
  return Value::object({{"system_skill_id", skill["system_skill_id"]},
                        {"level", level},
                        {"exp", skill["exp"].toInt()},
                        {"level_up_full_exp", fullExp(skill)},
                        {"need_wuhun", kStepCost},
                        {"need_gold", 0},
                        {"rate", needsItem(skill) ? kGambleRate : kSureRate},
                        {"system_skill_node", skill["system_skill_id"].toInt() / 100},
                        {"is_top", level >= kTopLevel},
                        {"teacher_id", skill["teacher_id"].isNull() ? Value(1017) : skill["teacher_id"]},
                        {"teacher_realtion_num", skill["relation"].toInt()},
                        {"teacher_realtion_max", kRelationMax},
                        {"level_up_need_matter", needsItem(skill) ? kBreakItem : ""}});
}

// The skill's next level: its row is the next id. The copy that the skill slots list, which a disciple carries into
// his fights, rises with it, or his slot and his fights would stay at the level he learnt.
Value rise(Call& call, const std::string& path) {
  Player& player = call.player();
  const int was = player.get(path + ".system_skill_id").toInt();
  const int id = was + 1;
  const int level = player.get(path + ".level").toInt() + 1;
  player.set(path + ".system_skill_id", id);
  player.set(path + ".level", level);
  player.set(path + ".exp", 0);
  player.set(path + ".is_max_level", level >= kTopLevel ? 1 : 0);
  if (const std::string carried = player.find("skills", "system_skill_id", was); !carried.empty()) {
    player.set(carried + ".system_skill_id", concat(id));
    player.set(carried + ".level", level);
  }
  return Value::object({{"system_skill_id", id}, {"level", level}});
}

const Handler kStore("UserSkillService.getSkillStore", [](Call& call) {
  // Grouped by way, as the server groups them; only `yes` lists the skills owned.
  Value groups = Value::object();
  for (const Value& skill : call.player().get(kOwned)) {
    const std::string way = std::to_string(skill["system_skill_id"].toInt() / 100 % 3 + 1);
    Value group = groups[way].isNull() ? Value::object({{"yes", Value::list()}, {"no", Value::list()}}) : groups[way];
    Value yes = group["yes"];
    yes.push(skill);
    groups.set(way, group.set("yes", yes));
  }
  return groups;
});

const Handler kInformation("UserSkillService.getSkillLevelUpInfo",
                           [](Call& call) { return information(call.player().get(pathOf(call, call.args[1]))); });

const Handler kStep("UserSkillService.next", [](Call& call) -> Value {
  const std::string path = pathOf(call, call.args[1]);
  Player& player = call.player();
  const Value skill = player.get(path);
  if (skill["level"].toInt() >= kTopLevel) throw Refusal{1, "This skill stands at its top level."};
  if (skill["exp"].toInt() >= fullExp(skill)) throw Refusal{1, "Break through first."};
  const double left = call.pay("action_exp", kStepCost);
  daily::count(player, daily::kManualRead, 1);
  const Value balance = Value::object({{"gold", player.get("user_info.gold")}, {"action_exp", left}});
  const int exp = std::min(fullExp(skill), skill["exp"].toInt() + kStepGain);
  player.set(path + ".relation", std::min(kRelationMax, skill["relation"].toInt() + 1));
  player.set(path + ".is_new", 0);
  if (exp >= fullExp(skill) && !waitsForBreak(skill)) return rise(call, path).set("user_balance", balance);
  player.set(path + ".exp", exp);
  return Value::object({{"user_balance", balance},
                        {"add_exp", exp - skill["exp"].toInt()},
                        {"need_gold", 0},
                        {"need_wuhun", kStepCost},
                        {"relation", player.get(path + ".relation")}});
});

const Handler kBreak("UserSkillService.levelUp", [](Call& call) {
  const std::string path = pathOf(call, call.args[1]);
  Player& player = call.player();
  const Value skill = player.get(path);
  if (skill["exp"].toInt() < fullExp(skill)) throw Refusal{1, "The skill is not ready to break through."};
  // The first try of a break-through that asks for an item fails, and counts: the next one succeeds.
  const std::string tried = concat("library.breakTried.", skill["system_skill_id"].toInt());
  if (needsItem(skill) && !player.get(tried).toBool()) {
    player.set(tried, 1);
    throw Refusal{1, "The break-through failed. Calm your mind and try again.", true};
  }
  return rise(call, path);
});

const Handler kNewMark("UserSkillService.changeNewSkill", [](Call& call) {
  call.player().set(pathOf(call, call.args[1]) + ".is_new", 0);
  return Value::object();
});

// The skill advice: the owned skills by node, the line-up, and applying a set of nodes to a disciple.
const Handler kAllSkills("LianGongService.getAllSkill", [](Call& call) {
  Value owned = Value::list();
  for (const Value& skill : call.player().get(kOwned)) {
    owned.push(Value::object({{"system_skill_id", skill["system_skill_id"]},
                              {"system_skill_node", skill["system_skill_id"].toInt() / 100},
                              {"user_npc_id", skill["user_npc_id"]}}));
  }
  return Value::object({{"info", owned}, {"jump_index", call.player().get("library.jumpToSets").toInt()}});
});

const Handler kLineUp("LianGongService.getFightNpc", [](Call& call) {
  Value lineUp = Value::list();
  for (const Value& disciple : call.player().get("disciples")) {
    if (disciple["position"].toInt() > 0) lineUp.push(disciple);
  }
  return Value::object({{"info", lineUp}});
});

const Handler kApply("LianGongService.setRecommendSkill", [](Call& call) {
  Player& player = call.player();
  const int disciple = call.args[1].toInt();
  for (const auto& [key, skill] : player.get(kOwned).entries()) {
    const int node = skill["system_skill_id"].toInt() / 100;
    const std::string path = concat(kOwned, ".", key, ".user_npc_id");
    if (skill["user_npc_id"].toInt() == disciple) player.set(path, 0);
    for (int i = 2; i <= 4; ++i) {
      if (call.args[i].toInt() == node) player.set(path, disciple);
    }
  }
  return Value::object();
});

// Saved sets keep the skill ids they were saved with; the marks are read from the owned skills when listed.
Value setSkill(const Player& player, int skillId) {
  if (skillId == 0) return Value::list();
  for (const Value& skill : player.get(kOwned)) {
    if (skill["system_skill_id"].toInt() == skillId) {
      return Value::object({{"system_skill_id", skillId}, {"user_npc_id", skill["user_npc_id"]}, {"is_archive", 0}});
    }
  }
  return Value::object({{"system_skill_id", skillId}, {"user_npc_id", 0}, {"is_archive", 1}});
}

Value setOf(const Player& player, const Value& saved) {
  return Value::object({{"id", saved["id"]},
                        {"name", saved["name"]},
                        {"skill_1", setSkill(player, saved["ids"][0].toInt())},
                        {"skill_2", setSkill(player, saved["ids"][1].toInt())},
                        {"skill_3", setSkill(player, saved["ids"][2].toInt())}});
}

const Handler kSetStore("LianGongService.skillStore", [](Call& call) {
  const Player& player = call.player();
  Value skills = Value::list();
  for (const Value& skill : player.get(kOwned)) {
    skills.push(Value::object({{"system_skill_id", skill["system_skill_id"]}, {"smart", skill["colors"].toInt() * 5}}));
  }
  Value sets = Value::list();
  for (const Value& saved : player.get("library.sets")) sets.push(setOf(player, saved));
  return Value::object({{"skills", skills}, {"skill_store", sets}, {"max_skill", 40}});
});

const Handler kSaveSet("LianGongService.addSkill", [](Call& call) {
  Player& player = call.player();
  const Value ids = Value::list({call.args[1], call.args[2], call.args[3]});
  int id = call.args[5].toInt();
  if (id > 0) {
    const std::string path = player.find("library.sets", "id", id);
    if (path.empty()) throw Refusal{1, "That set is gone."};
    player.set(path + ".ids", ids);
    player.set(path + ".name", call.args[4]);
  } else {
    id = static_cast<int>(player.add("library.nextSet", 1));
    player.append("library.sets", Value::object({{"id", id}, {"name", call.args[4]}, {"ids", ids}}));
  }
  return Value::object({{"skills", setOf(player, player.get(player.find("library.sets", "id", id)))}});
});

const Handler kDeleteSet("LianGongService.delSkill", [](Call& call) {
  Player& player = call.player();
  const std::string path = player.find("library.sets", "id", call.args[1].toInt());
  if (path.empty()) throw Refusal{1, "That set is gone."};
  player.erase(path);
  return Value::object();
});

}  // namespace
}  // namespace standin

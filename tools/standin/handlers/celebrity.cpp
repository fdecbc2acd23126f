// The celebrities: invitations, exchanges with their end times, the exchange count, relations raised by gifts, lessons
// and the gold and silver that they cost. Refusals beyond these are scripted by the journeys.
#include <cmath>

#include "standin/Handler.h"

namespace standin {
namespace {

// The code of the one refusal in these handlers that does not use 1, so a request turned down for
// want of exchanges can be told from other refusals.
constexpr int kNoExchangesLeft = 202;
constexpr char kOwned[] = "library.owned";
constexpr int kNeedSmart = 5;  // The comprehension a learnt skill asks of its disciple, as the first skills do.

// Finds the celebrity's record by id and gives its path in the player's data, so that callers can
// read or write a field by appending its name, such as ".invited". An unknown id is refused here,
// before a caller has paid for or changed anything.
std::string teacherPath(Call& call, const Value& id) {
  const std::string path = call.player().find("celebrity.teachers", "system_npc_id", id);
  if (path.empty()) throw Refusal{1, "No such celebrity."};
  return path;
}

// The exchange state as the server sends it: -1 idle, 0 finished, else the seconds left.
Value exchangeState(Call& call, const Value& teacher) {
  const double state = teacher["jiaoliu"].toNumber();
  // Idle (-1) and finished (0) are returned as stored, without a look at "end", so an end time
  // left from an earlier exchange does no harm.
  if (state <= 0) return state;
  // Rounded up, so that 0 appears only once the end has come: with 0.4 seconds to go the answer is
  // still 1. Past the end the difference is negative and becomes 0.
  const double left = std::ceil(teacher["end"].toNumber() - call.now());
  return left > 0 ? left : 0;
}

// Builds one skill as the list shows it, from the stored skill, the celebrity's relation and the
// player's bag. kLearn builds the same entry to decide whether the skill may be learnt, so the
// list and the refusal follow one rule.
Value skillEntry(const Value& skill, int relation, const Value& bag) {
  Value entry = Value::object({{"id", skill["id"]},
                               {"node", skill["node"]},
                               {"color", skill["color"]},
                               {"type", skill["type"]},
                               {"exp", skill["exp"]},
                               {"status", skill["status"]}});
  const int item = skill["need_matter"].toInt();
  // Both conditions must hold: with a need of 50, a relation of 60 and a required item of which
  // the bag holds none, this is false. An item of 0 means that no material is asked for.
  const bool met = relation >= skill["need"].toInt() && (item == 0 || bag[std::to_string(item)].toInt() > 0);
  if (skill["status"].toInt() == 0) {
    // The key is spelt this way in the answer and read back under the same spelling in kLearn. Its
    // 1 covers the material as well as the relation. Only a skill of status 0 carries it.
    entry = merged(entry, Value::object({{"can_learn", Value::object({{"need_relaion", met ? 1 : 0}})}}));
  }
  if (skill["is_archive"].toInt() == 1) entry = merged(entry, Value::object({{"is_archive", 1}}));
  if (item != 0) entry = merged(entry, Value::object({{"learn_condition", Value::object({{"need_matter", item}})}}));
  return entry;
}

// A running exchange of the first state counts from the first list that shows it.
void startClocks(Call& call) {
  Player& player = call.player();
  for (const auto& [index, teacher] : player.get("celebrity.teachers").entries()) {
    // The test for "end" makes this happen once for each exchange; without it, every list would
    // push the end further away.
    if (teacher["jiaoliu"].toNumber() > 0 && !teacher.has("end")) {
      // The stored state is a length in seconds, so 600 first listed at time 1000 ends at 1600.
      player.set(concat("celebrity.teachers.", index, ".end"), call.now() + teacher["jiaoliu"].toNumber());
    }
  }
}

const Handler kList("TeacherService.getTeacherList", [](Call& call) -> Value {
  // Must come before the entries are built, since exchangeState needs "end" for every running
  // exchange.
  startClocks(call);
  const Player& player = call.player();
  Value::List teachers;
  for (const Value& teacher : player.get("celebrity.teachers")) {
    Value::List skills;
    for (const Value& skill : teacher["skill"]) {
      skills.push_back(skillEntry(skill, teacher["num"].toInt(), player.get("celebrity.bag")));
    }
    Value entry = Value::object({{"system_npc_id", teacher["system_npc_id"]},
                                 {"area", teacher["area"]},
                                 {"colors", teacher["colors"]},
                                 {"invited", teacher["invited"]},
                                 {"num", teacher["num"]},
                                 {"num_max", teacher["num_max"]},
                                 {"jiaoliu", exchangeState(call, teacher)},
                                 {"sys_guanqia_id", teacher["sys_guanqia_id"]},
                                 {"skill", skills}});
    if (teacher.has("describe")) entry = merged(entry, Value::object({{"describe", teacher["describe"]}}));
    teachers.push_back(entry);
  }
  return Value::object({{"jiaoliu_num", player.get("celebrity.num")},
                        {"jiaoliu_max", player.get("celebrity.max")},
                        {"jiaoliu_onetime_max", player.get("celebrity.max")},
                        {"tequan_jiaoliu", player.get("celebrity.tequan_jiaoliu")},
                        {"tequan_yjrg", player.get("celebrity.tequan_yjrg")},
                        {"teacher", teachers}});
});

const Handler kInvite("TeacherService.inviteTeacher", [](Call& call) -> Value {
  // The celebrity's id is the third argument here, while the other handlers that name one take it
  // from the second.
  call.player().set(teacherPath(call, call.args[2]) + ".invited", 1);
  return Value::object();
});

// Spends one exchange and starts the clock. Both refusals come before the first change, so a
// refused start costs nothing.
const Handler kStart("TeacherService.setTeacherJiaoliu", [](Call& call) -> Value {
  Player& player = call.player();
  const std::string path = teacherPath(call, call.args[1]);
  if (player.get("celebrity.num").toInt() < 1) throw Refusal{kNoExchangesLeft, "No exchanges are left today."};
  if (player.get(path + ".invited").toInt() == 0) throw Refusal{1, "Invite this celebrity first."};
  const double seconds = player.get("celebrity.seconds").toNumber();
  player.add("celebrity.num", -1);
  // This keeps the full length for as long as the exchange runs; the countdown comes from "end"
  // alone, so the two must be set together.
  player.set(path + ".jiaoliu", seconds);
  player.set(path + ".end", call.now() + seconds);
  return Value::object({{"sys_npc_id", call.args[1]}, {"sec", seconds}, {"jiaoliu_num", player.get("celebrity.num")}});
});

const Handler kCollect("TeacherService.getJiaoliuExp", [](Call& call) -> Value {
  Player& player = call.player();
  const std::string path = teacherPath(call, call.args[1]);
  // Only a finished exchange passes: a running one gives a positive number and an idle one -1.
  if (exchangeState(call, player.get(path)).toNumber() != 0) throw Refusal{1, "The exchange has not finished."};
  // Back to idle, so that a second request for the same exchange is refused rather than rewarded
  // again.
  player.set(path + ".jiaoliu", -1);
  const double exp = player.get("celebrity.exp").toNumber();
  const double yueli = player.get("celebrity.yueli").toNumber();
  player.add("user_info.exp", exp);
  player.add("user_info.social_exp", yueli);
  return Value::object({{"sys_npc_id", call.args[1]}, {"exp", exp}, {"yueli", yueli}});
});

const Handler kQuote("TeacherService.getGoldByCDTime", [](Call& call) -> Value {
  const Value teacher = call.player().get(teacherPath(call, call.args[1]));
  // An idle or finished exchange has no time to clear, so its quote is 0.
  const bool running = exchangeState(call, teacher).toNumber() > 0;
  return Value::object({{"gold", running ? call.player().get("celebrity.cdPrice") : Value(0)}});
});

const Handler kClear("TeacherService.clearJiaoliuTimeByGold", [](Call& call) -> Value {
  Player& player = call.player();
  const std::string path = teacherPath(call, call.args[1]);
  call.pay("gold", player.get("celebrity.cdPrice").toNumber());
  // Finished, not idle: the experience is still to be fetched through kCollect. exchangeState
  // returns a stored 0 directly, so the later "end" need not be changed.
  player.set(path + ".jiaoliu", 0);
  return Value::object({{"sys_npc_id", call.args[1]}});
});

const Handler kPrice("GoldService.getTeacherJiaoliuGold", [](Call& call) -> Value {
  return Value::object({{"gold", call.player().get("celebrity.buyPrice")}});
});

const Handler kBuy("GoldService.buyTeacherJiaoliu", [](Call& call) -> Value {
  Player& player = call.player();
  const double balance = call.pay("gold", player.get("celebrity.buyPrice").toNumber());
  // Raises the same count that kStart takes from.
  player.add("celebrity.num", 1);
  return Value::object({{"gold_balance", balance}, {"jiaoliu_num", player.get("celebrity.num")}});
});

const Handler kGifts("TeacherService.getUpNumList", [](Call& call) -> Value {
  const Player& player = call.player();
  Value::List matter;
  for (const Value& gift : player.get("celebrity.gifts")) {
    matter.push_back(Value::object({{"id", gift["id"]},
                                    {"num", player.get("celebrity.bag." + gift["id"].toString())},
                                    {"up_value", gift["up_value"]}}));
  }
  return Value::object({{"need_gold", player.get("celebrity.giftGold")},
                        {"gold_xihaopin", player.get("celebrity.goldGift")},
                        {"matter", matter}});
});

// Pays for the gifts in one of three ways, then raises the relation up to its maximum. The item
// must be on the gift list before anything is taken.
const Handler kGive("TeacherService.upRelationNum", [](Call& call) -> Value {
  Player& player = call.player();
  const std::string path = teacherPath(call, call.args[1]);
  const std::string item = call.args[2].toString();
  // A count of zero or less is treated as one gift.
  const int count = std::max(1, call.args[4].toInt());
  const std::string gift = player.find("celebrity.gifts", "id", item);
  if (gift.empty()) throw Refusal{1, "The celebrity does not want that."};
  // The balance that was not touched stays -1 in the answer; gifts from the bag leave both so.
  Value gold = -1, silver = -1;
  if (item == player.get("celebrity.goldGift").toString()) {
    gold = call.pay("gold", player.get("celebrity.giftGold").toNumber() * count);
  } else if (player.get("celebrity.bag." + item).toInt() >= count) {
    player.add("celebrity.bag." + item, -count);
  } else {
    // The bag is used only if it covers the whole count. With 2 held and 3 given, silver pays for
    // all 3 and the 2 stay.
    silver = call.pay("silver", player.get(gift + ".price").toNumber() * count);
  }
  const int gain = player.get(gift + ".gain").toInt();
  // The bonus is added once for each request, however many gifts it holds.
  const int bonus = player.get("celebrity.tequan_yjrg").toInt() != 0 ? player.get("celebrity.bonus").toInt() : 0;
  Value::List gains;
  for (int i = 0; i < count; ++i) gains.push_back(Value::object({{"tequan", 0}, {"num", gain}}));
  if (bonus > 0) gains.push_back(Value::object({{"tequan", 1}, {"num", bonus}}));
  const double most = player.get(path + ".num_max").toNumber();
  // With a relation of 80, a maximum of 100, 3 gifts of 10 and a bonus of 5, the sum of 115 is
  // held at 100. The gains in the answer are still listed in full.
  const double relation = std::min(most, player.get(path + ".num").toNumber() + gain * count + bonus);
  player.set(path + ".num", relation);
  return Value::object({{"gold_balance", gold},
                        {"gold_sliver", silver},
                        {"gold_xihaopin", -1},
                        {"relation_num", relation},
                        {"up_num", gains},
                        {"sys_matter_id", call.args[2]}});
});

const Handler kLearn("TeacherService.learnSkill", [](Call& call) -> Value {
  Player& player = call.player();
  const std::string path = teacherPath(call, call.args[1]);
  const std::string skill = player.find(path + ".skill", "id", call.args[2]);
  if (skill.empty()) throw Refusal{1, "This celebrity does not teach that."};
  const Value entry = skillEntry(player.get(skill), player.get(path + ".num").toInt(), player.get("celebrity.bag"));
  // A skill whose status is no longer 0 has no "can_learn" entry, so this check is meant for
  // skills still to be learnt.
  if (entry["can_learn"]["need_relaion"].toInt() == 0) throw Refusal{1, "The relation is not yet enough."};
  player.set(skill + ".status", 1);
  const int id = call.args[2].toInt();
  const Value colors = player.get(skill + ".color");
  // The skill learnt is his: it waits for a disciple in the skill slots' lists and is cultivated in the library.
  if (player.find("skills", "system_skill_id", id).empty()) {
    // The id carries node and level: 1203 gives node 12 and level 3. It is stored as text here but
    // as a number in the library's row.
    player.append("skills", Value::object({{"system_skill_id", concat(id)},
                                           {"system_skill_node", id / 100},
                                           {"level", id % 100},
                                           {"colors", colors},
                                           {"need_smart", kNeedSmart},
                                           {"user_npc_id", 0},
                                           {"position", 0}}));
  }
  // Looked up apart from the list above, so a skill already present in one of the two is added
  // only to the other.
  if (player.find(kOwned, "system_skill_id", id).empty()) {
    // Rows are numbered by position: the first gets 1, and with four rows present the next gets 5.
    player.append(kOwned, Value::object({{"id", static_cast<int>(player.get(kOwned).size()) + 1},
                                         {"system_skill_id", id},
                                         {"level", id % 100},
                                         {"colors", colors},
                                         {"position", 0},
                                         {"user_npc_id", 0},
                                         {"is_new", 1},
                                         {"is_max_level", 0},
                                         {"exp", 0},
                                         {"relation", 0}}));
  }
  return Value::object({{"system_skill_id", call.args[2]}, {"colors", colors}});
});

}  // namespace
}  // namespace standin

// Battle reports, staged from the scripts of sample/battle with the player's own line-up. No rule of combat is here:
// the script says who hits how hard, and this only keeps the books.
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <vector>

#include "standin/Drops.h"
#include "standin/FurtherChapters.h"
#include "standin/Handler.h"
#include "standin/OwnFights.h"
#include "standin/Power.h"

namespace standin {
namespace {

constexpr int kFirstFoe = 2001;
constexpr int kLastFoe = 2010;
constexpr int kMaxQi = 6;
constexpr int kLifePerPotential = 800;
constexpr int kBleeding = 1;
constexpr int kMending = 7;
constexpr const char* kStats[] = {"hp", "attack", "defense", "bone", "shenfa", "in_force"};

struct Fighter {
  explicit Fighter(Value entry) : head(std::move(entry)), hp(maxHp()) {}

  double maxHp() const { return head["hp"].toNumber() + head["extra_hp"].toNumber(); }
  double share(const Value& hundredths) const { return std::ceil(maxHp() * hundredths.toNumber() / 100); }
  void lose(double amount) { hp = std::clamp(hp - amount, 0.0, maxHp()); }

  Value head;
  double hp;
  double qi = 2;
  int rounds = 0;
  std::map<int, int> buffs;                      // Id to stacks.
  std::map<int, std::pair<int, double>> skills;  // Id to uses and damage.
};

using Team = std::vector<Fighter>;

// One value for each side, given by the actor's side and the other.
Value sides(int actor, Value own, Value other) {
  return actor == 0 ? Value::list({own, other}) : Value::list({other, own});
}

Value change(double amount, int type) { return Value::object({{"value", amount}, {"type", type}}); }

Value buffBlock(const Fighter& fighter) {
  Value words = Value::object();
  for (const auto& [id, stacks] : fighter.buffs) {
    const double perStack = id == kBleeding ? -0.01 : id == kMending ? 0.01 : 0;
    const char* word = perStack != 0 ? "hp" : "attack";
    words.set(word,
              Value(words[word])
                  .push(Value::object(
                      {{"id", id}, {"num", stacks}, {"life", 2}, {"value_abs", "0"}, {"value_percent", perStack}})));
  }
  return Value::object({{"round", words}});
}

class Staging {
 public:
  // Only a fight that the player fought himself gives its award (fights::takeFought); any other report is a fight
  // that is over, watched again. A record of another server's (the tournament's) keeps ids of its own, apart from
  // this server's stages.
  Staging(Call& call, int reportId, bool fought, bool record = false);
  Value report();

 private:
  Value choose(int reportId, bool fought, bool record) const;
  Value castMember(const Value& foe, double strength, bool named = false) const;
  void enlist(int side, Value head);
  void enlistPlayer();
  void enlistNamed(const Value& fighters);
  Value bout(const Value& script);
  Value opening(int side, const Fighter& fighter, const Value& script) const;
  Value act(int side, Fighter& actor, Fighter& target, const Value& move);
  Value head() const;
  Value statistics(int side) const;
  Value award();
  double total(int side, bool remaining) const;

  Call& call_;
  const Value data_;
  const Value choice_;
  const Value script_;
  std::array<Team, 2> teams_;
  std::array<Value, 2> pets_{Value::object(), Value::object()};  // By position.
};

Staging::Staging(Call& call, int reportId, bool fought, bool record)
    : call_(call),
      data_(call.data("BattleReportService.scripts")),
      choice_(choose(reportId, fought, record)),
      script_(data_[choice_["script"]]) {
  if (choice_["pets"].toBool()) {
    pets_[1] = data_["pets"];
    for (const Value& pet : call.player().get("pets")) pets_[0].set(pet["pet_position"], pet);
  }
  if (choice_["own"].empty()) {
    enlistPlayer();
  } else {
    enlistNamed(choice_["own"]);
  }

  // A team that is too small for the script is filled up; a lone foe comes last, behind its henchmen.
  Value::List foes = choice_["foes"].toList();
  for (const Value& scene : script_) {
    while (scene["fighters"][0].toInt() >= std::ssize(teams_[0])) {
      enlist(0, castMember(data_["allies"][teams_[0].size() - 1], 0.9));
    }
    while (scene["fighters"][1].toInt() >= std::ssize(foes)) foes.insert(foes.begin(), kFirstFoe + foes.size() % 2);
  }
  const size_t henchmen = foes.size() - choice_["foes"].size();
  for (const Value& foe : foes) {
    const bool named = choice_["named"].toBool() && teams_[1].size() >= henchmen;
    enlist(1, castMember(foe, 0.7 + 0.15 * teams_[1].size(), named));
  }
}

// What the written reports say of every id of a range that holds this one ("8000-8999").
Value reportsRange(const Value& reports, int reportId) {
  for (const auto& [key, choice] : reports.entries()) {
    const std::vector<std::string> ends = split(key, "-");
    if (ends.size() == 2 && Value(ends[0]).toInt() <= reportId && reportId <= Value(ends[1]).toInt()) return choice;
  }
  return {};
}

Value Staging::choose(int reportId, bool fought, bool record) const {
  int foe = kFirstFoe;
  while (foe < kLastFoe && data_["cast"][foe + 1]["level"].toInt() <= call_.player().get("user_info.level").toInt())
    ++foe;
  foe = reportId >= kFirstFoe && reportId <= kLastFoe ? reportId : std::max(kFirstFoe, foe - std::abs(reportId % 3));

  Value choice = Value::object({{"script", "short"}, {"foes", Value::list({foe})}, {"award", fought}});
  std::vector<Value> chosen = {reportsRange(data_["reports"], reportId), data_["reports"][reportId]};
  if (!record) {
    chosen.push_back(further::fight(call_, reportId));
    chosen.push_back(call_.player().get(concat("battles.", reportId)));
  }
  for (const Value& given : chosen) {
    if (given.isObject()) choice = merged(choice, given);
  }
  // What the sample writes of a fight may take its award away (a fight lost), never give one to a fight watched.
  return fought ? choice : choice.set("award", false);
}

// Sized against the player's first fighter, so that the numbers suit any player. A foe that a stage or a challenge
// named keeps the level it was shown with, and where the cast writes his stats he fights with his own, grown by a
// tenth with each level above the cast's, so that he is as strong in every fight, whoever meets him; one given whole,
// as another player is, fights with the skills of the cast member whose face he wears. A foe given with his stats, as
// a guardian whose card listed them, fights with those as they are, and with the table row that his card was drawn
// from when he names it.
Value Staging::castMember(const Value& foe, double strength, bool named) const {
  const Value& leader = teams_[0].front().head;
  const Value npcId = foe.isObject() ? foe["icon_id"] : foe;
  const bool givenStats = foe.isObject() && foe["hp"].toNumber() > 0;
  Value member = data_["cast"][npcId];
  if (member.isUndefined()) member = data_["cast"][data_["allies"][0]];
  const double castLevel = member["level"].toNumber();
  if (foe.isObject()) member = merged(member, foe);
  const bool ownStats = named && member["hp"].toNumber() > 0;
  const double growth = (10 + member["level"].toNumber()) / (10 + castLevel);
  if (!givenStats) {
    for (const char* stat : kStats) {
      member.set(stat, std::round(ownStats ? member[stat].toNumber() * growth : leader[stat].toNumber() * strength));
    }
    // A rival whose card showed his power fights with it.
    if (foe.isObject() && foe["power"].toNumber() > 0) member = power::scaledTo(member, foe["power"].toNumber());
  }
  const int color = member["color"].toInt();
  return member.set("id", foe.isObject() ? foe["id"] : npcId)
      .set("sys_npc_id", givenStats && foe.has("sys_npc_id") ? foe["sys_npc_id"] : npcId)
      .set("icon_id", npcId)
      .set("level", named ? member["level"] : leader["level"])
      .set("rate", color / 2)
      .set("xinfa", color < 3 ? 0 : (color % 4 + 1) * 100 + color);
}

void Staging::enlist(int side, Value head) {
  const int position = static_cast<int>(teams_[side].size()) + 1;
  std::vector<int> rates{0, 3, 2};
  rates.resize(head["skill"].size());
  head.set("order", side).set("position", position).set("skill_rate", rates);
  head.set("extra_hp", pets_[side][position]["pet_potential_lv"].toInt() * kLifePerPotential);
  if (choice_["script"] == "long") head.set("special_buff", Value::list({100 + position, 104 + position + side}));
  teams_[side].emplace_back(std::move(head));
}

void Staging::enlistPlayer() {
  for (int position = 1; position <= 3; ++position) {
    const std::string path = call_.player().find("disciples", "position", position);
    if (path.empty()) continue;
    Value head = call_.player().get(path);
    Value skills = Value::list();
    for (const Value& skill : call_.player().get("skills")) {
      if (skill["user_npc_id"].toInt() == head["id"].toInt()) skills.push(skill["system_skill_id"]);
    }
    head.set("name", head["user_npc_name"]).set("sys_npc_id", head["system_npc_id"]).set("color", head["colors"]);
    enlist(0, head.set("xinfa", head["xinfa"]["valid_xinfa"].toInt()).set("skill", skills));
  }
  if (teams_[0].empty()) throw Refusal{.message = "Nobody is in the line-up."};
}

// Fighters that the fight's answer named for the player's side, as a feature's own line-up holds them (a card with a
// level, a power and skills, not the stats of the disciple screens): each fights at the power that his card showed,
// with the proportions of the player's first fighter.
void Staging::enlistNamed(const Value& fighters) {
  const Value leader = call_.player().get(call_.player().find("disciples", "position", 1));
  for (const Value& fighter : fighters) {
    Value head = Value::object();
    for (const char* stat : kStats) head.set(stat, leader[stat]);
    head = power::scaledTo(head, fighter["power"].toNumber());
    Value skills = Value::list();
    for (const Value& skill : fighter["skill"]) skills.push(skill["system_skill_id"]);
    enlist(0, head.set("id", fighter["user_npc_id"])
                  .set("name", fighter["user_npc_name"])
                  .set("sys_npc_id", fighter["system_npc_id"])
                  .set("icon_id", fighter["icon_id"])
                  .set("level", fighter["level"])
                  .set("color", fighter["colors"])
                  .set("rate", fighter["rate"])
                  .set("xinfa", fighter["xinfa"].toInt())
                  .set("skill", skills));
  }
}

Value Staging::bout(const Value& script) {
  const std::array pair{&teams_[0].at(script["fighters"][0].toInt()), &teams_[1].at(script["fighters"][1].toInt())};
  Value staged = Value::list({Value::list({opening(0, *pair[0], script), opening(1, *pair[1], script)})});
  for (const Value& round : script["rounds"]) {
    Value groups = Value::list();
    for (const Value& group : round) {
      const int side = group["by"].toInt();
      Value actions = Value::list();
      for (const Value& move : group["do"]) actions.push(act(side, *pair[side], *pair[1 - side], move));
      groups.push(Value::object({{"order", side}, {"f", group["f"].toInt()}, {"skill", actions}}));
    }
    for (Fighter* fighter : pair) ++fighter->rounds;
    staged.push(groups.size() == 1 ? groups[0] : groups);
  }
  return staged;
}

Value Staging::opening(int side, const Fighter& fighter, const Value& script) const {
  Value standing = Value::list();
  for (const Fighter& other : teams_[side]) {
    if (other.hp > 0 && &other != &fighter) standing.push(other.head["id"]);
  }
  return Value::object({{"id", fighter.head["id"]},
                        {"hp_full", fighter.maxHp()},
                        {"hp_balance", fighter.hp},
                        {"zhenqi_balance", fighter.qi},
                        {"zhenqi_full", kMaxQi},
                        {"first_attack", script["rounds"][0][0]["by"].toInt() == side ? 1 : 0},
                        {"left_id", standing},
                        {"is_new", fighter.rounds == 0 ? 1 : 0},
                        {"special_buff", std::ranges::count(script["special"].toInts(), side)}});
}

Value Staging::act(int side, Fighter& actor, Fighter& target, const Value& move) {
  const int id = move.has("id") ? move["id"].toInt() : actor.head["skill"][move["skill"].toInt() - 1].toInt();
  const double lifeBefore = target.hp;
  Value steps = Value::list();
  for (const Value& hurt : move["hurt"]) {
    steps.push(sides(side, nullptr, change(target.share(hurt), move["type"].toInt(1))));
    target.lose(target.share(hurt));
  }
  if (move.has("heal")) {
    steps.push(sides(side, change(-actor.share(move["heal"]), 1), nullptr));
    actor.lose(-actor.share(move["heal"]));
  }
  Value arts = Value::list();
  if (move.has("art")) {
    const double amount = target.share(move["art"]);
    arts.push(Value::object(
        {{"id", actor.head["xinfa"]}, {"from", side}, {"to", 1 - side}, {"hurt", sides(side, 0, amount)}}));
    target.lose(amount);
  }
  if (move.has("buff")) ++target.buffs[move["buff"].toInt()];
  if (move.has("ownBuff")) ++actor.buffs[move["ownBuff"].toInt()];
  ++actor.skills[id].first;
  actor.skills[id].second += lifeBefore - target.hp;
  actor.qi = std::clamp<double>(actor.qi + (id > 0 ? -1 : 1.5), 0, kMaxQi);
  target.qi = std::min<double>(target.qi + 0.75, kMaxQi);

  const auto state = [](bool stunned) { return Value::list({stunned ? 1 : 0}); };
  return Value::object({{"id", id},
                        {"zhenqi", sides(side, actor.qi, target.qi)},
                        {"hp", sides(side, actor.hp, target.hp)},
                        {"hurt", steps},
                        {"xinfa", arts},
                        {"yuanhu", move["guard"].toInt()},
                        {"state", sides(side, state(id == -1), state(move["stun"].toBool()))},
                        {"buff", sides(side, buffBlock(actor), buffBlock(target))}});
}

double Staging::total(int side, bool remaining) const {
  double sum = 0;
  for (const Fighter& fighter : teams_[side]) sum += remaining ? fighter.hp : fighter.maxHp();
  return sum;
}

Value Staging::statistics(int side) const {
  Value entries = Value::list();
  double teamPower = 0;
  for (const Fighter& fighter : teams_[side]) {
    Value skills = Value::list();
    for (const int id : fighter.head["skill"].toInts()) {
      const auto [uses, damage] = fighter.skills.contains(id) ? fighter.skills.at(id) : std::pair(0, 0.0);
      skills.push(Value::object({{"skill_id", id}, {"use", uses}, {"hurt", damage}}));
    }
    // As the replay works out each fighter's power from the stats it was sent, so that its figures and these agree.
    const double power = power::of(fighter.head);
    teamPower += power;
    entries.push(Value::object({{"id", fighter.head["id"]},
                                {"in_fight", fighter.rounds > 0 ? 1 : 0},
                                {"round", (fighter.rounds + 1) / 2},
                                {"user_power", power},
                                {"pet_power", power::of(pets_[side][fighter.head["position"]])},
                                {"skill", skills}}));
  }
  return Value::object({{"power_total", teamPower},
                        {"hp_total", total(side, false)},
                        {"hurt_total", total(1 - side, false) - total(1 - side, true)},
                        {"dizi", entries}});
}

Value Staging::head() const {
  Value fighters = Value::list();
  std::array pets = pets_;
  for (const int side : {0, 1}) {
    for (const Fighter& fighter : teams_[side]) {
      fighters.push(fighter.head);
      const Value& position = fighter.head["position"];
      if (Value pet = pets[side][position]; pet.isObject()) {
        pets[side].set(position, pet.set("extra_hp", fighter.head["extra_hp"]));
      }
    }
  }
  Value icons = Value::list();
  for (int buff = 1; buff <= 8; ++buff) {
    for (const int id : {buff, 100 + buff}) icons.push(Value::object({{"id", id}, {"icon_id", id}}));
  }
  return Value::object({{"version", 2},
                        {"npc_info", fighters},
                        {"pet", Value::list({pets[0], pets[1]})},
                        {"background_id", choice_["background"].toInt()},
                        {"buff", icons},
                        {"pk_statistics", Value::list({statistics(0), statistics(1)})}});
}

// The client credits the same amounts, and the next heartbeat must agree; what drops goes into the bag.
Value Staging::award() {
  if (!choice_["award"].toBool()) return Value::list();
  const int level = call_.player().get("user_info.level").toInt();
  const Value amounts =
      Value::object({{"exp", choice_["exp"].toInt(level * 4)}, {"silver", choice_["silver"].toInt(200 + level * 30)}});
  for (const auto& [balance, amount] : amounts.entries()) call_.player().add("user_info." + balance, amount.toNumber());
  // The stamina that the fight left, where it cost some: a balance, not a gain.
  Value user = amounts;
  if (choice_.has("stamina")) user.set("physical", choice_["stamina"]);
  // Points that the fight won on a ladder of the server's, which the result shows and the contest's screen then holds.
  if (choice_.has("point")) user.set("point", choice_["point"]);
  const Value drop = choice_.has("drop") ? choice_["drop"] : data_["drop"];
  drops::move(call_, drop);
  return Value::object({{"user", user}, {"drop", drop}});
}

Value Staging::report() {
  Value bouts = Value::list();
  for (const Value& script : script_) bouts.push(bout(script));
  Value life = Value::list();
  for (const int side : {0, 1}) {
    life.push(Value::object({{"hp_balance", total(side, true)}, {"hp_all", total(side, false)}}));
  }
  const Value result = Value::object({{"who_win", total(0, true) > 0 ? 0 : 1}, {"is_draw", 0}, {"hp", life}});
  const Value whole =
      Value::object({{"load_data", head()}, {"battle_data", bouts}, {"result", result}, {"award", award()}});
  return choice_.has("extra") ? merged(whole, choice_["extra"]) : whole;
}

// Every service takes the report id last.
Value answer(Call& call) {
  const int reportId = call.args[call.args.size() - 1].toInt();
  const bool fought = fights::takeFought(call, reportId);
  if (fought) fights::payOwed(call, reportId);
  Value report = Staging(call, reportId, fought).report();
  // An inn troublemaker's award is handed out by the report that plays his fight, once: fetched again, it holds
  // none of his goods.
  if (Value award = report["award2"]; !fought && award.isObject() && award.has("award")) {
    award.set("award", Value::list());
    report.set("award2", award);
  }
  return report;
}

// The tournament's fights are fought on its own server at their set times; the player only watches them.
Value tournamentRecord(Call& call) { return Staging(call, call.args[0].toInt(), false, true).report(); }

const Handler kServices[] = {
    {"BattleReportService.getReport", answer},       {"BattleReportService.getAllianceBattleReport", answer},
    {"BattleReportService.getGroupReport", answer},  {"BattleReportService.getBjReport", answer},
    {"ServerPkService.getReport", tournamentRecord}, {"WorldBossService.getReport", answer},
    {"XiangyangService.getReport", answer}};

}  // namespace
}  // namespace standin

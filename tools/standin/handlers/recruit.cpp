// The recruit hall and its shop. Nothing is left to chance: heroes and the host's calls come in turn.
#include <algorithm>

#include "standin/Handler.h"

namespace standin {
namespace {

// The refusal of addSouls, the one place where a stock of souls is changed.
constexpr int kNoSouls = 20;
// Seconds, multiplied by the grade: a free draw of grade 2 returns after 3600, of grade 4 after
// 7200.
constexpr int kCooldownPerGrade = 1800;
constexpr int kTokensPerHero = 10;
constexpr int kContinuousCount = 9;
// As the argument of a throw, this asks for a certain win, paid with a free win or gold.
constexpr int kSureWin = 3;
constexpr int kFirstRecruitId = 200;
constexpr int kFirstHero = 1005;  // Of the blue grade.
constexpr int kSkillPoints = 60;  // What the heroes' table gives each hero to learn skills with.

Value prices(Call& call) { return call.data("RecruitService.getInfo"); }

// Builds the key of the soul stock, such as "resource3", which the answers for costs and quick
// games use too.
std::string soulKey(int color) { return concat("resource", color); }

// A negative count is a payment. The check comes before the change, so a refused payment leaves
// the stock as it was, and handlers that charge first change nothing else.
void addSouls(Call& call, int color, int count) {
  const std::string path = "hall.souls." + soulKey(color);
  if (call.player().get(path).toInt() + count < 0) throw Refusal{kNoSouls};
  call.player().add(path, count);
}

int cooldown(Call& call, int grade) {
  // The conversion to int drops fractions, so less than a second left already counts as 0. The
  // hall's timers and the test for a free draw share this result and agree.
  return std::max(0.0, call.player().get(concat("hall.freeAt.", grade)).toNumber() - call.now());
}

// The sample heroes stand in fours by quality.
Value drawHero(Call& call, int grade) {
  // One counter serves all grades and is raised before use, so every draw moves the pattern on
  // whichever grade is asked for.
  const int turn = call.player().add("hall.drawn", 1);
  Value::List bonds;
  // The number of bonds runs through 3, 0, 1, 2 for turns 1 to 4. Turn 1 gives 201, 202 and 203.
  for (int i = 0; i < (turn + 2) % 4; ++i) bonds.push_back(201 + i);
  // Grade 3 on turn 5 gives hero 1005 + 4 + 1 = 1010 with special trait 101 + 5 = 106. Every third
  // turn brings no trait, written as 0.
  return Value::object({{"npc_id", kFirstHero + (grade - 2) * 4 + turn % 4},
                        {"special_buff_id", turn % 3 == 0 ? 0 : 101 + turn % 8},
                        {"dizi_buff", bonds}});
}

// The lists of a disciple's record that say when each bond holds, by the bond's "buff_id".
constexpr const char* kBondConditions[] = {"match_dizi",      "match_skill", "match_attr", "match_equip",
                                           "match_zhuangbei", "match_pet",   "match_rate", "match_xilian_1",
                                           "match_xilian_2",  "match_pet_2"};

// The conditions of those bonds alone.
Value ofBonds(const Value& conditions, const Value& bonds) {
  Value kept = Value::list();
  for (const Value& condition : conditions) {
    for (const Value& bond : bonds) {
      if (bond.toInt() == condition["buff_id"].toInt()) {
        kept.push(condition);
        // One match is enough; without the break, a bond listed twice would keep its condition
        // twice.
        break;
      }
    }
  }
  return kept;
}

// The new disciple comes with a record of the disciple's own: level, quality and stats as the heroes' table writes
// them (the hall's "heroes"), the bonds and the special trait that the draw showed, with nothing learnt, worn or
// trained, and outside the line-up and the formation. The rest of the disciple's fields take the shape of the last
// one's, but for the conditions of bonds that the hero lacks.
void joinHill(Player& player, int waitingIndex, const char* hill = "disciples") {
  const Value hero = player.get("hall.waiting")[waitingIndex];
  // A null entry in the waiting list adds nobody and raises no refusal.
  if (hero.isNull()) return;
  const Value disciples = player.get("disciples");
  // The model comes from "disciples" even when the newcomer goes to another hill.
  const Value& model = disciples[disciples.size() - 1];
  const std::string record = player.find("hall.heroes", "npc_id", hero["npc_id"]);
  if (record.empty()) throw Refusal{1, "No such hero."};
  Value own = player.get(record);
  // The joined record names its hero by "system_npc_id", so the table's own key is left out of the
  // merge.
  own.erase("npc_id");
  const Value fresh = Value::object({{"id", kFirstRecruitId + player.add("hall.joined", 1)},
                                     {"system_npc_id", hero["npc_id"]},
                                     {"icon_id", hero["npc_id"]},
                                     {"special_buff_id", hero["special_buff_id"]},
                                     {"dizi_buff", hero["dizi_buff"]},
                                     {"type", 2},
                                     {"exp", 0},
                                     {"tired", 0},
                                     {"rate", 0},
                                     {"smart", Value::object({{"used", 0}, {"max", kSkillPoints}})},
                                     {"xinjing", Value::object({{"xinjing_level", 1}, {"xinjing_exp", 0}})},
                                     {"has_zhuangbei", 0},
                                     {"has_skill", 0},
                                     {"has_xinfa", 0},
                                     {"position", 0},
                                     {"location_value", 0},
                                     {"xinfa", Value::list()}});
  // The order of the layers matters: the model gives the shape, the fresh values clear its
  // progress, and the hero's own row comes last.
  Value joined = merged(merged(model, fresh), own);
  for (const char* conditions : kBondConditions) {
    // Fields that are not lists in the model stay as the merge left them.
    if (model[conditions].isList()) joined.set(conditions, ofBonds(model[conditions], hero["dizi_buff"]));
  }
  player.append(hill, joined);
}

// Ends a draw: it empties the waiting list and books the tokens. It has to run after joinHill,
// which looks its heroes up in that list.
Value assign(Call& call, int tokens) {
  call.player().set("hall.waiting", Value::list());
  call.player().add("hall.tokens", tokens);
  return Value::object({{"xiakeling", tokens}});
}

// A list of games that each brought these souls.
Value::List games(Call& call, int count, int grade, int souls, int silver) {
  // The whole sum is booked at once and the list repeats one equal entry per game. Five games of 7
  // souls and 300 silver book 35 souls and 1500 silver.
  addSouls(call, grade, count * souls);
  call.player().add("user_info.silver", count * silver);
  return Value::List(count, Value::object({{soulKey(grade), souls}, {"silver", silver}}));
}

const Handler kInfo("RecruitService.getInfo", [](Call& call) -> Value {
  std::vector<int> ids, specials;
  Value bonds = Value::object();
  for (const Value& hero : call.player().get("hall.waiting")) {
    ids.push_back(hero["npc_id"].toInt());
    specials.push_back(hero["special_buff_id"].toInt());
    // The bonds are keyed by the hero's id, the one just pushed.
    bonds.set(ids.back(), hero["dizi_buff"]);
  }
  const Value recruit = Value::object({{"npc_id", ids.empty() ? "0" : join(ids, ",")},
                                       {"special_buff_id", join(specials, ",")},
                                       {"xkzm_time", cooldown(call, 2)},
                                       {"dxzm_time", cooldown(call, 3)},
                                       {"hxyj_time", cooldown(call, 4)}});
  // A single waiting hero has his bonds sent as a bare list; otherwise they go as an object keyed
  // by hero. With nobody waiting, "npc_id" is the text "0".
  return merged(call.data(),
                Value::object({{"recruit", recruit}, {"dizi_buff", ids.size() == 1 ? bonds[ids[0]] : bonds}}));
});

const Handler kRecruit("RecruitService.shuajiang", [](Call& call) -> Value {
  Player& player = call.player();
  const int grade = call.args[1].toInt();
  const int continuous = call.args[2].toInt();
  // Only a single draw below grade 5 can be free, and only once its wait has run out.
  const bool isFree = !continuous && grade < 5 && cooldown(call, grade) == 0;
  // The second index is the mode itself: 0 for a single draw, 1 for the run of nine.
  const int price = isFree ? 0 : prices(call)["recruit_all_type"][grade][continuous].toInt();
  addSouls(call, grade, -price);
  // Only a free draw starts the wait again, so a paid one made meanwhile does not lengthen it.
  // Grade 3 waits 5400 seconds.
  if (isFree) player.set(concat("hall.freeAt.", grade), call.now() + grade * kCooldownPerGrade);

  Value::List heroes(continuous ? kContinuousCount : 1);
  for (Value& hero : heroes) hero = drawHero(call, grade);
  // Replaces whoever was still waiting from an earlier draw.
  player.set("hall.waiting", heroes);
  player.set("hall.grade", grade);
  const std::string pity = concat("hall.untilSure.", grade);
  // The count falls by the heroes drawn and restarts at 20 only below 0. From 12, a run of nine
  // leaves 3, and the next would reach -6 and so gives 20.
  if (grade >= 4 && player.add(pity, -std::ssize(heroes)) < 0) player.set(pity, 20);

  // A single hero's fields stand at the top of the answer, a run's under "npc_lists". The wait is
  // read again here, so it includes one just started.
  return merged(continuous ? Value::object({{"npc_lists", heroes}}) : heroes[0],
                Value::object({{"type", grade},
                               {"cd_time", cooldown(call, grade)},
                               {"cost_resource", Value::object({{soulKey(grade), price}})},
                               {"leave_count", player.get("hall.untilSure.4")},
                               {"leave_count_red", player.get("hall.untilSure.5")}}));
});

const Handler kAssignOne("RecruitService.singleFenpai", [](Call& call) {
  // Argument 0 sends the hero among the disciples, any other value to the back hill.
  joinHill(call.player(), 0, call.args[1].toInt() == 0 ? "disciples" : "backHill");
  return assign(call, kTokensPerHero);
});

const Handler kAssignMany("RecruitService.fenpaiDizi", [](Call& call) {
  for (const int position : call.args[1].toInts()) joinHill(call.player(), position);
  // Each of the nine not chosen turns into tokens: with three positions given, three heroes join
  // and the other six bring 60.
  return assign(call, (kContinuousCount - int(call.args[1].size())) * kTokensPerHero);
});

const Handler kStartGame("RecruitService.getRecruitUser", [](Call& call) -> Value {
  const Value grade = call.args[1];
  const int price = prices(call)["recruit_need_silver"][grade].toInt();
  call.pay("silver", price);
  // The throws read their grade from here and not from their own arguments. A new game also starts
  // at round 0, so the first win pays the first prize.
  call.player().set("hall.grade", grade);
  call.player().set("hall.gameOver", 0);
  call.player().set("hall.round", 0);
  return Value::object(
      {{"type", grade}, {"times", 0}, {"cost_silver", price}, {"recruit_resource", prices(call)["recruit_resource"]}});
});

// The throws run won, drawn, won, lost.
const Handler kThrow("RecruitService.recruit", [](Call& call) -> Value {
  // The values 1, 2 and 3 go out to the client as "is_win", so their order matters.
  enum { kWon = 1, kLost, kDrawn };
  // The counter is raised before it is used, so from 0 the first throw reads place 1, and the loss
  // in place 0 comes on the fourth.
  constexpr int kOutcomes[] = {kLost, kWon, kDrawn, kWon};
  constexpr int kConsolation = 500;
  Player& player = call.player();
  const bool isSure = call.args[1].toInt() == kSureWin;
  // Free wins are used up before any gold is asked for.
  if (isSure && player.get("hall.freeWins").toInt() > 0) {
    player.add("hall.freeWins", -1);
  } else if (isSure) {
    call.pay("gold", prices(call)["win_cost_gold"].toInt());
  }

  // A sure win leaves the counter alone, so the pattern resumes where it stopped.
  const int outcome = isSure ? kWon : kOutcomes[int(player.add("hall.throws", 1)) % std::size(kOutcomes)];
  const int grade = player.get("hall.grade").toInt();
  int round = player.get("hall.round").toInt();
  Value award = Value::object();
  if (outcome == kWon) {
    // Reads the prize of the current round and then moves to the next. A draw or a loss leaves the
    // round as it is.
    const int prize = prices(call)["recruit_resource"][round++].toInt();
    addSouls(call, grade, prize);
    award.set(concat("resource_", grade), prize);
  } else if (outcome == kLost) {
    player.add("user_info.silver", kConsolation);
    award.set("silver", kConsolation);
  }
  player.set("hall.round", round);
  // The game ends with a loss or with the third win.
  player.set("hall.gameOver", int(outcome == kLost || round == 3));

  // A sure win arrives as 3, so the answer shows 1 for the player in its place. On a draw the host
  // shows the same value as the player.
  const int own = isSure ? 1 : call.args[1].toInt();
  const int host = outcome == kDrawn ? own : 3 - own;
  return Value::object(
      {{"result", Value::object({{"user", own}, {"sys", host}, {"is_win", outcome}, {"times", round}})},
       {"award", award}});
});

const Handler kQuickPlay("RecruitService.onekeyRecruit", [](Call& call) -> Value {
  const int grade = call.args[1].toInt();
  const int price = prices(call)["onkey_cost_silver"][grade].toInt();
  call.pay("silver", price);
  // Always five games, so one purchase brings 35 souls of the grade and 1500 silver.
  return Value::object({{"cost_silver", price}, {"result", games(call, 5, grade, 7, 300)}});
});

const Handler kSureWins("RecruitService.onekeyWinRecruit", [](Call& call) -> Value {
  const int count = call.args[1].toInt();
  const int grade = call.args[2].toInt();
  // The price is per game, and games then books the same number of wins, with no silver.
  const int price = count * prices(call)["onkey_win_cost_gold"][grade].toInt();
  call.pay("gold", price);
  return Value::object(
      {{"cost_gold", price}, {"result", games(call, count, grade, prices(call)["onkey_win_resource"].toInt(), 0)}});
});

const Handler kTradeTokens("RecruitService.exchangeXiaKeLing", [](Call& call) -> Value {
  for (const int color : {3, 4, 5}) {
    // Colors 3, 4 and 5 come as arguments 1, 2 and 3, each holding how many souls to trade for.
    const int count = call.args[color - 2].toInt();
    call.player().add("hall.tokens", -count * prices(call)["xiake_exchange"][color].toInt());
    addSouls(call, color, count);
  }
  return Value::object();
});

const Handler kBuy("RecruitService.buy", [](Call& call) -> Value {
  for (const Value& offer : call.data("RecruitService.store")["list"]) {
    if (offer["id"].toInt() != call.args[1].toInt()) continue;
    // The offer is paid in souls of the color it names. A shortage throws here, before the answer
    // is made, and an id that matches no offer falls through to the refusal below.
    addSouls(call, offer["change_type"].toInt(), -offer["change_value"].toInt());
    return Value::object({{"type", offer["recruit_type"]}, {"template_id", offer["template_id"]}});
  }
  throw Refusal{1, "That is not on offer."};
});

}  // namespace
}  // namespace standin

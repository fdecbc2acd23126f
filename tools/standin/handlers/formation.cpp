// The player's "formations": who stands on them, their assists and their study, with flat bonuses.
#include <algorithm>
#include <map>

#include "platform/data/Strings.h"
#include "standin/Handler.h"

namespace standin {
namespace {

// The heroes that the positions of the sample's formations ask for.
const std::map<int, std::vector<int>> kHeroes = {{1001, {1013, 1010, 1006}},
                                                 {1002, {1004, 1002, 1009}},
                                                 {1003, {1002, 1003, 1005}},
                                                 {1004, {1001, 1002, 1003, 1004, 1005}},
                                                 {1005, {1005, 1009, 1014, 1003, 1001}},
                                                 {1006, {1002, 1004, 1005, 1009, 1014}},
                                                 {1007, {1014, 1009, 1005, 1004, 1003, 1002, 1020}},
                                                 {1008, {1001, 1002, 1003, 1004, 1005, 1009, 1014}}};
// At this level kStudy refuses, and its levelling loop stops.
constexpr int kTopLevel = 10;
// Leaving a level costs this much times the level: 100 experience from level 1, 200 from level 2,
// 900 from level 9.
constexpr int kExpALevel = 100;
// An assist adds a quarter of its own strength, its own assists included, so an assist of an
// assist counts for a sixteenth.
constexpr double kAssistShare = 0.25;

// Those outside the line-up, on either hill.
Value::List spareDisciples(const Player& player) {
  // The back hill comes first, and each of its disciples is marked with a location of 1, which
  // kBackHill later tests for. From the main list only those with position 0 are taken, so nobody
  // of the line-up can be offered to a formation.
  Value::List all;
  for (Value disciple : player.get("formations.backHill")) all.push_back(disciple.set("location", 1));
  for (const Value& disciple : player.get("disciples")) {
    if (disciple["position"].toInt() == 0) all.push_back(disciple);
  }
  return all;
}

// Looks among the spare disciples only, so an id that has moved into the line-up is not found and
// yields an empty Value.
Value discipleById(const Player& player, const Value& id) {
  for (const Value& disciple : spareDisciples(player)) {
    if (disciple["id"].toInt() == id.toInt()) return disciple;
  }
  return {};
}

// The formation on which he stands, or 0.
int placeOf(const Player& player, const Value& disciple) {
  // The first opened formation that holds his id answers. Zero can stand for none because the
  // formations' ids start at 1001.
  for (const Value& opened : player.get("formations.opened")) {
    if (std::ranges::count(opened["placed"].toInts(), disciple["id"].toInt())) return opened["id"].toInt();
  }
  return 0;
}

// A view of one opened formation that keeps no copy of its state: each get reads the player
// afresh, so effect() and star() called after a set already count the change. The path is looked
// up once, in the constructor, which refuses an id that has not been opened. The player must
// outlive the object.
class Formation {
 public:
  Formation(Player& player, const Value& id) : player_(player), path_(player.find("formations.opened", "id", id)) {
    if (path_.empty()) throw Refusal{1, "You have not discovered that formation."};
  }

  Value get(const std::string& key) const { return player_.get(concat(path_, ".", key)); }
  void set(const std::string& key, Value value) { player_.set(concat(path_, ".", key), std::move(value)); }
  // The size of this list is the number of positions. An opened id without an entry in kHeroes
  // makes at() throw.
  const std::vector<int>& heroes() const { return kHeroes.at(get("id").toInt()); }

  // That of its least gifted disciple, once it is full.
  int star() const {
    // Three is the ceiling, and a formation with a free position starts from 0 and so stays
    // without a star. For formation 1001, which has three positions, rates of 3, 2 and 3 give 2,
    // while two disciples of rate 3 give 0.
    int least = get("placed").size() == heroes().size() ? 3 : 0;
    for (const Value& id : get("placed")) least = std::min(least, discipleById(player_, id)["rate"].toInt());
    return least;
  }

  Value effect() const {
    // All the bonuses are fixed multiples of one weight, so they grow together. Three disciples at
    // level 2 with star 2 weigh 47, which gives 1880 hp and 564 attack.
    const double weight = strength();
    return Value::object({{"hp", 40 * weight},
                          {"attack", 12 * weight},
                          {"defense", 8 * weight},
                          {"shenfa", 3 * weight},
                          {"bone", 2 * weight},
                          {"in_force", 4 * weight}});
  }

  Value entry() const {
    Value placed = Value::list();
    // Goes by the keys of the placed disciples, so a free position has no row.
    for (const auto& [position, id] : get("placed").entries()) {
      const Value disciple = discipleById(player_, id);
      placed.push(Value::object({{"pos", position},
                                 {"name", disciple["user_npc_name"]},
                                 {"level", disciple["level"]},
                                 {"star", disciple["rate"]}}));
    }
    Value entry = Value::object({{"formation_id", get("id").toString()},
                                 {"formation_star", star()},
                                 {"main_id", get("main").toInt()},
                                 {"effect", effect()},
                                 {"formation_level", get("level")},
                                 {"formation_exp", get("exp")},
                                 {"formation_effect", get("level").toInt() * 0.027},
                                 {"npc_info", placed}});
    // Each assist is shown with its full effect. The quarter share is applied only inside
    // strength().
    for (const auto& [slot, id] : get("assists").entries()) {
      entry.set("other_id_" + slot, id).set("other_effect_" + slot, Formation(player_, id).effect());
    }
    return entry;
  }

  // Empties the position or assist slot that holds this id.
  void release(const std::string& list, const Value& id) {
    // Goes through the whole list, so the caller need not know which position holds the id, and an
    // id that is not there changes nothing.
    for (const auto& [key, held] : get(list).entries()) {
      if (held.toInt() == id.toInt()) player_.erase(concat(path_, ".", list, ".", key));
    }
  }

 private:
  double strength() const {
    // Each disciple counts for the level plus 7 and each star for 10: three at level 2 with star 2
    // make 3 * 9 + 20 = 47. An assist of strength 40 would add 10 more.
    double sum = static_cast<double>(get("placed").size()) * (get("level").toInt() + 7) + 10 * star();
    for (const Value& id : get("assists")) sum += Formation(player_, id).strength() * kAssistShare;
    return sum;
  }

  // Not const, so that the const methods can build further Formation objects for the assists.
  Player& player_;
  const std::string path_;
};

// The test receives the disciple as a variable that it may write to before he is listed;
// kCandidates uses this to add fields to the rows.
template <class Test>
Value listOf(const Player& player, Test wanted) {
  Value list = Value::list();
  for (Value disciple : spareDisciples(player)) {
    if (wanted(disciple)) list.push(disciple);
  }
  return Value::object({{"list", list}});
}

// Only all_formation is computed from the player's state; the rest of the answer stays as the
// sample has it.
const Handler kOpened("FormationService.inFormation", [](Call& call) -> Value {
  Value all = Value::list();
  for (const Value& opened : call.player().get("formations.opened"))
    all.push(Formation(call.player(), opened["id"]).entry());
  return call.data().set("all_formation", all);
});

// A formation is discovered once: its award is not paid again.
const Handler kDiscover("FormationService.open", [](Call& call) -> Value {
  if (!call.player().find("formations.opened", "id", call.args[1]).empty())
    throw Refusal{1, "You have already discovered that formation."};
  return call.data();
});

const Handler kSpare("FormationService.allDizi", [](Call& call) {
  return listOf(call.player(), [&](const Value& disciple) { return placeOf(call.player(), disciple) == 0; });
});

// The location written by spareDisciples tells the back hill's disciples from the idle ones of the
// main list.
const Handler kBackHill("FormationService.houshanDizi", [](Call& call) {
  return listOf(call.player(), [&](const Value& disciple) {
    return disciple.has("location") && placeOf(call.player(), disciple) == 0;
  });
});

const Handler kCandidates("FormationService.matchDizi", [](Call& call) {
  // The request counts positions from 1 and the list of heroes from 0. A position beyond the
  // formation makes at() throw.
  const int hero = Formation(call.player(), call.args[1]).heroes().at(call.args[2].toInt() - 1);
  return listOf(call.player(), [&](Value& disciple) {
    const int place = placeOf(call.player(), disciple);
    // The power is worked out for display: level 10 with colors 3 shows 1350.
    disciple.set("in_formation", place > 0 ? 1 : 0)
        .set("power", disciple["level"].toInt() * disciple["colors"].toInt() * 45);
    // Whoever already stands on this formation stays a candidate, marked by in_formation, so that
    // he can change position; one who stands on another formation is left out.
    return disciple["system_npc_id"].toInt() == hero && (place == 0 || place == call.args[1].toInt());
  });
});

const Handler kPlace("FormationService.setPosition", [](Call& call) {
  Formation formation(call.player(), call.args[1]);
  // Position 0 asks to take the disciple off.
  const bool takenOff = call.args[2].toInt() == 0;
  // He leaves his old position before he gets a new one; otherwise a move within the formation
  // would leave him on two positions and count him twice in strength().
  formation.release("placed", call.args[3]);
  if (!takenOff) formation.set("placed", formation.get("placed").set(call.args[2], call.args[3]));
  return Value::object({{"new_dizi", takenOff ? call.args[3] : 0},
                        {"effect", formation.effect()},
                        {"formation_star", formation.star()}});
});

const Handler kAssist("FormationService.useOtherFormation", [](Call& call) {
  Formation main(call.player(), call.args[1]);
  Formation assist(call.player(), call.args[2]);
  const int slot = call.args[3].toInt();
  // The order matters: once the assist has left its old slot, whatever the wanted slot still holds
  // is a different formation. That one's main is cleared, and only then is the slot filled.
  // Without the release first, choosing the same slot again would treat the assist as its own
  // predecessor.
  main.release("assists", call.args[2]);
  if (const Value former = main.get("assists")[slot]; !former.isNull()) Formation(call.player(), former).set("main", 0);
  if (slot > 0) main.set("assists", main.get("assists").set(slot, call.args[2]));
  // The link is kept on both sides: the main formation lists the assist, and the assist names its
  // main, which entry() reports as main_id. Slot 0 undoes both.
  assist.set("main", slot > 0 ? call.args[1] : 0);
  return Value::object({{"pos", slot}, {"other_fid", call.args[2]}, {"other_effect", assist.effect()}});
});

const Handler kStudy("FormationService.formationAddExp", [](Call& call) {
  Player& player = call.player();
  Formation formation(player, call.args[1]);
  int level = formation.get("level").toInt();
  // Refused before any disciple is given up, since at the top level the experience could buy
  // nothing.
  if (level >= kTopLevel) throw Refusal{1, "This formation has nothing more to teach."};

  const std::vector<int> ids = splitInts(call.args[2].toString(), ",");
  int gained = 0;
  for (const int id : ids) {
    // The path is looked up anew for each id, because every pass erases an entry. An id named
    // twice is no longer found the second time and is refused.
    const std::string path = player.find("formations.backHill", "id", id);
    if (path.empty()) throw Refusal{1, "He is not on the back hill."};
    // The worth doubles with each colour: 5 for colors 0, 10 for 1, 40 for 3.
    gained += 5 << player.get(path + ".colors").toInt();
    player.erase(path);
  }
  // Several levels can be gained at once, each paid at the price of the level being left. Level 1
  // with 350 experience pays 100 and then 200, and ends at level 3 with 50. What is left over at
  // the top level is kept.
  int exp = formation.get("exp").toInt() + gained;
  while (level < kTopLevel && exp >= level * kExpALevel) exp -= level++ * kExpALevel;
  // Stored before the answer is built, since effect() reads the level from the player.
  formation.set("level", level);
  formation.set("exp", exp);
  return Value::object({{"now_level", level},
                        {"now_exp", exp},
                        {"add_exp", gained},
                        {"delete_dizi", ids},
                        {"effect", formation.effect()},
                        {"award", Value::list()}});
});

}  // namespace
}  // namespace standin

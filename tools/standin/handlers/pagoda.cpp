// The pagoda: fights move the floors and lives, a floor finished pays the rewards its card shows, the sweep climbs to
// the sweep floor paying each floor's, lives and cleared rests are paid in gold, the store's limited goods run out,
// and rooms are taken and given up.
#include <algorithm>
#include <cmath>
#include <vector>

#include "standin/Handler.h"

namespace standin {
namespace {

constexpr char kUser[] = "tower.user_tower";
constexpr int kMostLives = 3, kGuardians = 3;
constexpr int kFirstGuardian = 38001, kBoss = 38004;
constexpr int kFirstBattle = 6401, kRoomBattle = 2003;
constexpr int kLifePrice = 40, kRestPrice = 20;
constexpr int kHour = 3600;  // A holder's hour of the room's award; the next begins as one ends.
constexpr int kPlainReward = 38104, kFifthReward = 38105;

Value userTower(Call& call) { return call.player().get(kUser); }

int dropOf(int floor) { return floor % 5 == 0 ? kFifthReward : kPlainReward; }

// What a floor's card lists under its rewards.
Value rewardsOf(Call& call, int floor) { return call.data("TowerService.floorRewards")[dropOf(floor)]; }

// The floor's fighters in fighting order, the boss last.
std::vector<int> guardiansOf(int floor) {
  std::vector<int> guardians;
  for (int order = 0; order < kGuardians - 1; ++order) guardians.push_back(kFirstGuardian + (floor + order) % 3);
  guardians.push_back(kBoss);
  return guardians;
}

Value floorsOf(Call& call) {
  Player& player = call.player();
  Value floors = Value::list();
  const int count = player.get("tower.floors").toInt();
  const Value companions = player.get("tower.companions");
  for (int level = 1; level <= count; ++level) {
    const Value npc = Value::object({{"icon_id", 39001 + level % 3},
                                     {"color", 2 + level % 4},
                                     {"name", concat("Keeper of Floor ", level)},
                                     {"sys_drop_id", dropOf(level)}});
    floors.push(Value::object(
        {{"level", level},
         {"npc", npc},
         {"alliance_user",
          companions[std::to_string(level)].isNull() ? Value::list() : companions[std::to_string(level)]}}));
  }
  return floors;
}

const Handler kInfo("TowerService.getInfo", [](Call& call) {
  return Value::object({{"user_tower", userTower(call)}, {"tower_info", floorsOf(call)}});
});

const Handler kLevel("TowerService.getLevelInfo", [](Call& call) {
  Value guardians = Value::list();
  for (const int guardian : guardiansOf(call.args[1].toInt())) {
    guardians.push(Value::object({{"sys_npc_id", guardian}, {"group_type", guardian == kBoss ? "1" : "0"}}));
  }
  return Value::object({{"tower_info", guardians}, {"user_tower", userTower(call)}});
});

// A guardian as the fight's report shows him: the one the floor's panel showed, his row of the table of fighters, with
// the level, stats and skills that it lists.
Value fighterOf(Call& call, int guardian) {
  return merged(call.data("TowerService.guardians")[guardian],
                Value::object({{"id", guardian}, {"sys_npc_id", guardian}}));
}

// The next guardian of the floor falls unless the state asks for a loss, which costs a life. The fight is a duel
// against him; the one that finishes the floor pays the rewards that its card lists, in the fight's award.
const Handler kChallenge("TowerService.challenge", [](Call& call) {
  Player& player = call.player();
  const std::string user = kUser;
  if (player.get(user + ".life_left_count").toInt() <= 0) throw Refusal{1, "No life is left."};
  const int floor = player.get(user + ".passed_tower_level").toInt() + 1;
  const int order = std::clamp(player.get(user + ".passed_npc_order").toInt(), 0, kGuardians - 1);
  const Value guardian = fighterOf(call, guardiansOf(floor)[order]);
  const int report = kFirstBattle + static_cast<int>(player.add("tower.reports", 1)) - 1;
  if (player.get("tower.lose_next").toInt() == 1) {
    player.set("tower.lose_next", 0);
    player.add(user + ".life_left_count", -1);
    player.set(
        concat("battles.", report),
        Value::object({{"script", "held"}, {"foes", Value::list({guardian})}, {"named", true}, {"award", false}}));
    return Value::object({{"pk_id", report}});
  }
  Value fight = Value::object({{"script", "duel"}, {"foes", Value::list({guardian})}, {"named", true}});
  if (player.add(user + ".passed_npc_order", 1) >= kGuardians) {
    player.set(user + ".passed_npc_order", 0);
    player.add(user + ".passed_tower_level", 1);
    fight.set("drop", rewardsOf(call, floor)).set("exp", 0).set("silver", 0);
  } else {
    fight.set("award", false);
  }
  player.set(concat("battles.", report), fight);
  return Value::object({{"pk_id", report}});
});

const Handler kBuyLife("TowerService.buyLife", [](Call& call) {
  Player& player = call.player();
  if (call.args[1].toInt() == 0) return Value::object({{"cost_gold", kLifePrice}});
  const double gold = call.pay("gold", kLifePrice);
  const std::string lives = std::string(kUser) + ".life_left_count";
  player.set(lives, std::min(kMostLives, player.get(lives).toInt() + 1));
  return Value::object({{"user_gold", gold}, {"lift_count", player.get(lives)}});
});

const Handler kSweep("TowerService.sweep", [](Call& call) {
  Player& player = call.player();
  const std::string user = kUser;
  const int from = player.get(user + ".passed_tower_level").toInt();
  const int to = player.get(user + ".whup_level").toInt();
  if (from >= to) throw Refusal{1, "Nothing to sweep."};
  player.set(user + ".passed_tower_level", to);
  player.set(user + ".passed_npc_order", 0);
  // Each floor swept pays what its card lists, the same goods added up; the answer's award is booked as it is told.
  std::vector<Value> goods;
  for (int floor = from + 1; floor <= to; ++floor) {
    for (const Value& reward : rewardsOf(call, floor)) {
      const auto same = std::ranges::find_if(goods, [&](const Value& good) {
        return good["type"].toString() == reward["type"].toString() && good["id"].toInt() == reward["id"].toInt();
      });
      if (same == goods.end()) {
        goods.push_back(reward);
      } else {
        same->set("num", (*same)["num"].toNumber() + reward["num"].toNumber());
      }
    }
  }
  Value award = Value::list();
  for (const Value& good : goods) award.push(good);
  return Value::object({{"award", award}});
});

const Handler kMarketBuy("TowerService.marketBuy", [](Call& call) {
  Player& player = call.player();
  const std::string row = player.find("tower.market", "id", call.args[1]);
  if (row.empty()) throw Refusal{1, "No such goods."};
  if (player.get(row + ".can_buy").toInt() == 0) throw Refusal{1, "Climb higher first."};
  const bool limited = player.get(row + ".limit").toInt() == 1;
  if (limited && player.get(row + ".leave_num").toInt() <= 0) throw Refusal{1, "Sold out."};
  const std::string user = kUser;
  const double first = player.get(row + ".token_1").toNumber(), second = player.get(row + ".token_2").toNumber();
  if (player.get(user + ".token_1").toNumber() < first || player.get(user + ".token_2").toNumber() < second)
    throw Refusal{1, "Not enough tokens."};
  player.add(user + ".token_1", -first);
  player.add(user + ".token_2", -second);
  if (limited) player.add(row + ".leave_num", -1);
  return Value::object({{"award", player.get(row + ".award")}, {"cost_token_1", first}, {"cost_token_2", second}});
});

// The rest before taking a room runs on the server's clock, between openings and across restarts.
const Handler kRooms("TowerService.getGrapInfo", [](Call& call) {
  const double rest = std::max(0.0, std::ceil(call.secondsLeft("tower.rooms.cd_time")));
  const Value rooms = call.player().get("tower.rooms");
  // So does each holder's hour, one after another while he holds the room.
  Value list = rooms["list"];
  for (const std::string& index : list.keys()) {
    if (!list[index]["info"].isObject()) continue;
    Value info = list[index]["info"];
    info.set("grap_time", std::ceil(call.secondsLeft(concat("tower.rooms.list.", index, ".info.grap_time"), kHour)));
    list.set(index, Value(list[index]).set("info", std::move(info)));
  }
  return Value::object({{"best_record_level", rooms["best_record_level"]},
                        {"floor_id", rooms["floor_id"]},
                        {"cd_time", rest},
                        {"tower_info", list}});
});

const Handler kClearCost("TowerService.clearCdCost", [](Call&) { return Value::object({{"need_gold", kRestPrice}}); });

const Handler kClear("TowerService.clearCd", [](Call& call) {
  const double gold = call.pay("gold", kRestPrice);
  call.player().set("tower.rooms.cd_time", 0);
  return Value::object({{"gold_balance", gold}});
});

// An empty room is taken at once; a held one is fought for, and won.
const Handler kTake("TowerService.goGrap", [](Call& call) {
  Player& player = call.player();
  const std::string room = player.find("tower.rooms.list", "floor_id", call.args[1]);
  if (room.empty()) throw Refusal{1, "No such room."};
  const bool held = !player.get(room + ".info").isNull();
  const Value me = player.get("user_info");
  player.set(room + ".info", Value::object({{"uid", player.id()},
                                            {"zm_name", me["zm_name"]},
                                            {"level", me["level"]},
                                            {"icon_id", me["zm_icon_id"]},
                                            {"zhanli", 128000},
                                            {"pool_reward", 0},
                                            {"grap_time", kHour}}));
  call.setClock(room + ".info.grap_time", kHour);
  player.set("tower.rooms.floor_id", call.args[1]);
  call.setClock("tower.rooms.cd_time", 300);
  return held ? Value::object({{"report_id", kRoomBattle}}) : Value::object({});
});

const Handler kGiveUp("TowerService.giveUpTower", [](Call& call) {
  Player& player = call.player();
  const std::string room = player.find("tower.rooms.list", "floor_id", call.args[1]);
  if (room.empty() || player.get(room + ".info.uid").toInt() != player.id()) throw Refusal{1, "Not your room."};
  player.set(room + ".info", nullptr);
  player.set("tower.rooms.floor_id", 0);
  return Value::object({{"award", Value::list({Value::object({{"type", "other"}, {"id", 370}, {"num", 25}})})}});
});

const Handler kClaim("TowerService.getGrapAwards", [](Call& call) {
  Player& player = call.player();
  const std::string entry = player.find("tower.grab_log", "id", call.args[1]);
  if (entry.empty() || player.get(entry + ".claimed").toInt() == 1) throw Refusal{1, "Nothing to claim."};
  player.set(entry + ".claimed", 1);
  return Value::object({{"award", player.get(entry + ".messages.award")}});
});

}  // namespace
}  // namespace standin

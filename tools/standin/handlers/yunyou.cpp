// Wandering: each region's counts, drop list, obtained entries and the boxes turned in its cycle. Which entry a box or
// an encounter gives follows the region's list in turn; nothing is left to chance.
#include "standin/Drops.h"
#include "standin/Handler.h"

namespace standin {
namespace {

// A cycle is this many boxes followed by one encounter. doYunyou refuses a further box at this
// number, gameOne refuses below it, and the one-key run counts it plus one as the awards of a
// cycle.
constexpr int kBoxes = 4;
constexpr int kRefused = 1, kNoTurns = 30;
constexpr int kGoldPerTurn = 10;
// Added to the region's own reflashGold after each refresh, so the price climbs separately for
// each region.
constexpr int kRefreshRise = 10;
constexpr int kListSize = 6;
constexpr char kNoTurnsMessage[] = "@You have no wandering turns left for this region. Buy one?@@@6";

// The index of the region of that level in the player's state.
int regionIndex(Call& call, int level) {
  // Clients name a region by level, while state paths need its position in the list. The first
  // match wins, and an unknown level throws, so a caller that gets an index back can build paths
  // from it without checking.
  const Value regions = call.player().get("wandering.regions");
  for (int i = 0; i < static_cast<int>(regions.size()); ++i) {
    if (regions[i]["level"].toInt() == level) return i;
  }
  throw Refusal{kRefused, "No such region."};
}

// Takes the position found by regionIndex, not the level: index 2 and "count" give
// wandering.regions.2.count.
std::string path(int index, const char* field) { return concat("wandering.regions.", index, ".", field); }

// Reads the player's state afresh, so a handler calls it after changing a count to have the new
// number in its answer.
Value levelCounts(Call& call) {
  Value::List counts;
  for (const Value& region : call.player().get("wandering.regions")) {
    counts.push_back(Value::object({{"level", region["id"]}, {"count", region["count"]}}));
  }
  return counts;
}

// Region 2 sends its obtained entries keyed by position, as some servers do.
Value obtained(const Value& region) {
  // Entries 7 and 9 go out as {"0": 7, "1": 9} for level 2 and as the plain list for other levels.
  // Only the answer changes shape; the stored state stays a list.
  if (region["level"].toInt() != 2) return region["obtained"];
  Value keyed = Value::object();
  int i = 0;
  for (const Value& id : region["obtained"]) keyed.set(concat(i++), id);
  return keyed;
}

Value regionAnswer(const Value& region) {
  return Value::object({{"id", region["id"]},
                        {"level", region["level"]},
                        {"drop_level", region["drop_level"]},
                        {"need_user_level", region["need"]},
                        {"count", region["count"]},
                        {"silvers", region["silvers"]},
                        {"yunyou_list", region["list"]},
                        {"yunyou_state_list", obtained(region)},
                        {"yunyou_status", region["status"]},
                        {"free_count", 0},
                        {"reflash_gold", region["reflashGold"]},
                        {"reflash_count", 0},
                        {"one_key_silver", region["oneKeySilver"]},
                        {"one_key_token", region["oneKeyToken"]}});
}

// The drop that an entry gives, as a record of the drop table; what it holds is kept.
Value reward(Call& call, int entry) {
  // The entry is first translated to a drop through wandering.drops. The call to moveTableRow is
  // made on each use, so gameOne calls this function for that alone and ignores the returned
  // record.
  const Value drop = call.player().get(concat("wandering.drops.", entry));
  drops::moveTableRow(call, drop);
  return Value::object({{"id", drop}, {"num", 1}});
}

// The same region, turn and salt give the same entry. With six entries, turn 1 and salt 4 give (3
// + 4) % 6 = 1, the second entry. An empty list gives 0, which also avoids a remainder by zero.
int entryFor(const Value& region, int turn, int salt) {
  const Value list = region["list"];
  return list.empty() ? 0 : list[(turn * 3 + salt) % list.size()].toInt();
}

const Handler kWindow("YunyouService.getYunyou", [](Call& call) -> Value {
  Value::List regions;
  for (const Value& region : call.player().get("wandering.regions")) regions.push_back(regionAnswer(region));
  return Value::object(
      {{"tequan", 0}, {"one_key_times", call.player().get("wandering.oneKeyTimes")}, {"list", regions}});
});

const Handler kBox("YunyouService.doYunyou", [](Call& call) -> Value {
  Player& player = call.player();
  const int level = call.args[1].toInt();
  const int box = call.args[2].toInt();
  const int index = regionIndex(call, level);
  const Value region = player.get(concat("wandering.regions.", index));
  const Value status = region["status"];
  // Counted before this box is appended, so it is 0 for the first box and serves as the index into
  // silvers and as the turn for entryFor.
  const int turned = static_cast<int>(status.size());
  if (turned >= kBoxes || box < 0 || box > 7) throw Refusal{kRefused, "Try the encounter first."};
  // Each status element is an object with a single key, the box's number, so an open box is found
  // by key and not by position.
  for (const Value& pair : status) {
    if (pair.has(concat(box))) throw Refusal{kRefused, "That box is open."};
  }
  // A wandering turn is spent once per cycle, on its first box; the other three cost only silver.
  // Level 1 never spends one.
  if (turned == 0 && level != 1) {
    if (region["count"].toInt() <= 0) throw Refusal{kNoTurns, kNoTurnsMessage};
    player.add(path(index, "count"), -1);
  }
  const int cost = region["silvers"][turned].toInt();
  call.pay("silver", cost);
  const int entry = entryFor(region, turned, box);
  // Box 5 giving entry 12 appends {"5": 12}. Both the open-box check and the count of turned boxes
  // rest on this shape.
  player.append(path(index, "status"), Value::object({{concat(box), entry}}));
  player.append(path(index, "obtained"), entry);
  return Value::object({{"info", Value::object({{"level_count", levelCounts(call)}, {"step_id", box}, {"id", entry}})},
                        {"cost_silver", cost},
                        {"award", Value::list({reward(call, entry)})}});
});

const Handler kEncounter("YunyouService.gameOne", [](Call& call) -> Value {
  Player& player = call.player();
  const int index = regionIndex(call, call.args[1].toInt());
  const Value region = player.get(concat("wandering.regions.", index));
  if (region["status"].size() < kBoxes) throw Refusal{kRefused, "Turn four boxes first."};
  const int entry = entryFor(region, kBoxes, 1);
  // Null starts the next cycle. It must be null and not an empty list, because reflashDropList
  // tests isNull before it lets the list change.
  player.set(path(index, "status"), Value());
  player.append(path(index, "obtained"), entry);
  reward(call, entry);
  return Value::object({{"info", Value::object({{"id", entry}, {"list", region["list"]}})}});
});

const Handler kRefresh("YunyouService.reflashDropList", [](Call& call) -> Value {
  Player& player = call.player();
  const int index = regionIndex(call, call.args[1].toInt());
  const Value region = player.get(concat("wandering.regions.", index));
  // Entries are picked by position in the list, so it may be replaced only between cycles, before
  // a box is turned or after the encounter.
  if (!region["status"].isNull()) throw Refusal{kRefused, "Finish this cycle first."};
  call.pay("gold", region["reflashGold"].toNumber());
  const Value pool = region["pool"];
  // The refresh total moves the window along the pool by one each time.
  const int shift = static_cast<int>(player.add(path(index, "refreshes"), 1));
  Value::List list;
  // With a pool of eight and a shift of 3, positions 3, 4, 5, 6, 7 and 0 are taken. A pool shorter
  // than six repeats entries, and an empty one leaves the list empty.
  for (int i = 0; i < kListSize && !pool.empty(); ++i) list.push_back(pool[(i + shift) % pool.size()]);
  player.set(path(index, "list"), list);
  // Raised after the payment, so this refresh costs the old price and the answer carries the price
  // of the next.
  const double next = player.add(path(index, "reflashGold"), kRefreshRise);
  return Value::object({{"yunyou_list", list}, {"gold", next}, {"level_count", levelCounts(call)}});
});

// Only quotes: three turns give 30 gold. buyYunyouCount charges by the same constant, so the quote
// and the payment agree.
const Handler kPrice("YunyouService.buyYunyouCountNeedGold", [](Call& call) -> Value {
  const int counts = call.args[2].toInt();
  return Value::object({{"count", counts}, {"need_gold", counts * kGoldPerTurn}});
});

const Handler kBuy("YunyouService.buyYunyouCount", [](Call& call) -> Value {
  const int level = call.args[1].toInt();
  const int counts = call.args[2].toInt();
  // A negative number would turn the payment negative and lower the count.
  if (counts < 1) throw Refusal{kRefused, "Buy at least one."};
  // Looked up before paying, so an unknown level is refused while the gold is still untouched.
  const int index = regionIndex(call, level);
  call.pay("gold", counts * kGoldPerTurn);
  const double count = call.player().add(path(index, "count"), counts);
  return Value::object({{"level", level}, {"count", count}, {"gold", call.player().get("user_info.gold")}});
});

const Handler kOneKey("YunyouService.oneKeyYunyou", [](Call& call) -> Value {
  Player& player = call.player();
  const int index = regionIndex(call, call.args[1].toInt());
  const Value region = player.get(concat("wandering.regions.", index));
  // This is a number of wandering turns, taken from the region's count in one go.
  const int token = region["oneKeyToken"].toInt();
  if (region["count"].toInt() < token) throw Refusal{kNoTurns, kNoTurnsMessage};
  call.pay("silver", region["oneKeySilver"].toNumber());
  player.add(path(index, "count"), -token);
  Value::List award;
  const int runs = player.get("wandering.oneKeyTimes").toInt();
  // Each run gives five awards, so two runs give ten. The salt grows with i, making the position
  // (5 * i + 1) % size: for six entries that is 1, 0, 5, 4, 3, 2, which visits each once before
  // repeating.
  for (int i = 0; i < runs * (kBoxes + 1) && !region["list"].empty(); ++i) {
    award.push_back(reward(call, entryFor(region, i, 2 * i + 1)));
  }
  return Value::object(
      {{"award", award}, {"silver", player.get("user_info.silver")}, {"gold", player.get("user_info.gold")}});
});

}  // namespace
}  // namespace standin

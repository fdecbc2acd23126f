// The sword trial: six groups of 32 seats, two of them empty. Each group's five stages start ten minutes apart from a
// start of its own, counted from the group's first visit; a stage counts as fought once its start has passed, so the
// tournament moves on with the clock. Winners follow a fixed rule on the seat ids; nothing is left to chance.
#include <cmath>

#include "standin/Handler.h"

namespace standin {
namespace {

// Rebuilds a group's whole tournament at each login from its stored start time and the clock. The
// player's state keeps just that start and his guess; seats, matches and winners are recomputed
// from the ids, so repeated logins agree on stages already fought. record() works out how many
// stages are past, then plays them in order, feeding the winners of one into the next. The seat
// count must stay 2 to the power of the stages, so that 32 seats shrink to one winner in five
// rounds.
constexpr int kGroups = 6, kSeats = 32, kStages = 5;
constexpr int kStageGap = 600;
// Seconds from the first visit to the first stage, by group: negative for a stage already fought.
constexpr int kFirstStage[kGroups] = {-3000, -700, 4, -2000, -300, -1300};
// Neither empty seat faces the other in the first stage: seat 5 meets 4 and seat 22 meets 23. Both
// opponents pass through, so no empty seat reaches the second stage.
constexpr int kEmptySeats[] = {5, 22};
constexpr const char* kNames[] = {"Swift Crane",  "Iron Monk",   "Jade Fan",    "Red Lotus",
                                  "Old Pine",     "Night Rain",  "Cloud Step",  "Stone Fist",
                                  "Willow Blade", "Amber Wolf",  "Snow Heron",  "Thunder Hand",
                                  "Moon Flute",   "Silk Needle", "Bronze Bell", "Autumn Reed"};

// The last two digits carry the seat, and other functions get it back with uid % 100: group 2,
// seat 7 is 40207. An empty seat is -1.
int seatUid(int group, int seat) {
  for (int empty : kEmptySeats) {
    if (seat == empty) return -1;
  }
  return 40000 + group * 100 + seat;
}

// Sixteen names serve 32 seats, the upper half with a suffix: seat 18 is "Jade Fan II".
std::string seatName(int uid) {
  const int seat = uid % 100;
  return concat(kNames[seat % 16], seat >= 16 ? " II" : "");
}

Value fighter(int uid) {
  if (uid <= 0) return Value::object({{"uid", -1}});
  const int seat = uid % 100;
  return Value::object({{"uid", uid}, {"name", seatName(uid)}, {"level", 60 + seat}, {"icon", 1001 + seat % 18}});
}

// A match's fights: the left player wins on odd sums, in two or three fights.
Value match(int left, int right, int stage) {
  // Stays empty when a side is missing, so leftWon() has to decide such a match by the ids.
  Value::List fights;
  if (left > 0 && right > 0) {
    const bool leftWins = (left + right + stage) % 2 == 1;
    const bool close = (left + stage) % 3 == 0;
    const int report = 8000 + (left % 100) * 10 + stage;
    const auto fight = [&](bool leftWon, int grade) {
      fights.push_back(Value::object({{"result", leftWon ? 1 : 0},
                                      {"battle_result", leftWon ? grade : -grade},
                                      {"report", report + fights.size()}}));
    };
    // In a close match the loser takes the middle fight. Uids 40110 and 40111 at stage 0 have an
    // odd sum, and 40110 divides by 3, so the left wins with battle_result 3, -2, 1 and reports
    // 8100 to 8102.
    if (close) {
      fight(leftWins, 3);
      fight(!leftWins, 2);
      fight(leftWins, 1);
    } else {
      fight(leftWins, 2);
      fight(leftWins, 1);
    }
  }
  return Value::object({{"left", left}, {"right", right}, {"battle", fights}});
}

// A missing side loses; otherwise two won fights decide, which fits matches of two and of three.
bool leftWon(const Value& m) {
  if (m["left"].toInt() < 0) return false;
  if (m["right"].toInt() < 0) return true;
  int won = 0;
  for (const Value& fight : m["battle"]) won += fight["result"].toInt() > 0 ? 1 : 0;
  return won >= 2;
}

Value record(Call& call, int group) {
  const std::string startKey = concat("huashan.start.", group);
  if (!call.player().get(startKey).isNumber()) {
    // Written once, on the group's first visit. Group 2 starts at -700, so its stages lie at -700,
    // -100, 500 and so on, and two are already fought when it is first seen.
    call.player().set(startKey, std::floor(call.now()) + kFirstStage[group - 1]);
  }
  const double start = call.player().get(startKey).toNumber();
  const double now = std::floor(call.now());
  Value::List times;
  int fought = 0;
  for (int k = 0; k < kStages; ++k) {
    times.push_back(start + kStageGap * k);
    // Start times rise, so the last one passed gives the count of stages fought.
    if (start + kStageGap * k <= now) fought = k + 1;
  }
  Value::List seats;
  std::vector<int> players;
  for (int n = 0; n < kSeats; ++n) {
    players.push_back(seatUid(group, n));
    seats.push_back(fighter(players.back()));
  }
  Value::List stages;
  for (int k = 0; k < fought; ++k) {
    Value::List matches;
    std::vector<int> winners;
    for (size_t i = 0; i + 1 < players.size(); i += 2) {
      Value m = match(players[i], players[i + 1], k);
      winners.push_back(leftWon(m) ? players[i] : players[i + 1]);
      matches.push_back(std::move(m));
    }
    stages.push_back(matches);
    // Replaced after the whole stage, as the loop above still reads the old list. Order is kept,
    // so neighbouring winners meet next.
    players = winners;
  }
  // Group 3 is the one that begins ahead of its first visit, by 4 seconds; until then its battle
  // is null rather than an empty list.
  const Value battle = fought == 0 && group == 3 ? Value(nullptr) : Value(stages);
  return Value::object({{"group", group},
                        {"time", times},
                        {"battle", battle},
                        {"fighter", seats},
                        {"op_uid", call.player().get(concat("huashan.guess.", group)).toInt()},
                        {"now_time", now},
                        {"guess_begion_time", now - 60},
                        {"guess_end_time", fought < kStages ? times[fought].toNumber() : now - 1}});
}

const Handler kLogin("HuashanService.huashanLogin", [](Call& call) -> Value {
  const int group = call.args[1].toInt();
  // Must come before record(), which uses the group as an index into the start offsets.
  if (group < 1 || group > kGroups) throw Refusal{1, "No such group."};
  return record(call, group);
});

const Handler kGuess("HuashanService.guess", [](Call& call) -> Value {
  const int group = call.args[1].toInt();
  // A later guess replaces the earlier one, and record() returns it as op_uid.
  call.player().set(concat("huashan.guess.", group), call.args[2].toInt());
  return Value::object({{"op_uid", call.args[2].toInt()}, {"group", group}});
});

// Works from the seat digits alone, so the same seat has the same stats in each group. Name, level
// and icon repeat the formulas of fighter() and must change with them, or the card would disagree
// with the seat list. Seat 20 gives level 80, icon 1003 and 11400 hp.
const Handler kInfo("LianGongService.showZminfo", [](Call& call) -> Value {
  const int uid = call.args[1].toInt();
  const int seat = uid % 100;
  return Value::object({{"info", Value::object({{"user_npc_name", seatName(uid)},
                                                {"level", 60 + seat},
                                                {"icon_id", 1001 + seat % 18},
                                                {"hp", 9000 + seat * 120},
                                                {"attack", 1200 + seat * 31},
                                                {"defense", 800 + seat * 17},
                                                {"shenfa", 300 + seat * 7},
                                                {"bone", 260 + seat * 5},
                                                {"in_force", 410 + seat * 9}})}});
});

}  // namespace
}  // namespace standin

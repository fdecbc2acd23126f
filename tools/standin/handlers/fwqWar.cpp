// The tournament: the rounds move on by their clocks and start over a day after the final, the guessing is that of the
// round whose bets are open, the synchronisation waits out its cool-down, and the gold inspiration's price rises with
// each one bought, as the sample table of gold effects says.
#include <algorithm>
#include <array>

#include "standin/Handler.h"

namespace standin {
namespace {

// The need_gold of the sample rows 1 to 3 of t_system_serverpk_gold_effect.
constexpr std::array kPrices{50, 100, 200};

const Handler kGoldSupport("ServerPkService.goldSupport", [](Call& call) -> Value {
  Player& player = call.player();
  const int bought = player.get("fwq.golds").toInt();
  if (bought >= static_cast<int>(kPrices.size())) throw Refusal{1, "Your fighter is inspired as far as can be."};
  const int price = kPrices[bought];
  call.pay("gold", price);
  player.add("fwq.golds", 1);
  return Value::object({{"cost_gold", price}, {"golds", bought + 1}});
});

// A round goes from not begun (0) to its bets (1), its fights (2) and its end (3), each step an hour after the one
// before; a round closed to sign-up (-1) waits for the server's word.
constexpr int kFirstRound = 1, kFinal = 6;
constexpr int kBetsOpen = 1, kFighting = 2, kFinished = 3;
constexpr double kRoundStep = 3600;
// A day after the final the next tournament begins: each round waits to begin until the one before it has ended, the
// preliminary round for its hour of sign-up, and a new sign-up is asked of every player.
constexpr double kRest = 24 * 3600;

std::string keptPath(int round) { return concat("fwq.rounds.", round); }

// The round's step now, from the step kept and the moment that it ends: each step that has run out gives way to the
// next. A finished round keeps the moment that it ended.
Value stepNow(Value kept, double now) {
  int status = kept["status"].toInt();
  double until = kept["until"].toNumber();
  while (status >= 0 && status < kFinished && until <= now) {
    if (++status < kFinished) until += kRoundStep;
  }
  kept.set("status", status);
  kept.set("until", until);
  return kept;
}

// Once the final has ended and the rest after it has run out, the rounds start over, as often as the time passed
// holds.
void beginAgain(Call& call) {
  Player& player = call.player();
  for (;;) {
    const Value final = player.get(keptPath(kFinal));
    if (!final.isObject()) return;
    const Value now = stepNow(final, call.now());
    const double start = now["until"].toNumber() + kRest;
    if (now["status"].toInt() != kFinished || start > call.now()) return;
    // Each round's step 0 lasts until the rounds before it have run their three steps after the sign-up's hour.
    for (int round = kFirstRound; round <= kFinal; ++round)
      player.set(keptPath(round), Value::object({{"status", 0}, {"until", start + (2 * round - 1) * kRoundStep}}));
    player.set("fwq.server_uid", 0);
  }
}

// A round's step and the seconds left of it, written into its row, from the step kept under "fwq.rounds": the sample
// writes each round's step and the seconds left of it as the player first meets them, and from then the step's end is
// kept as a time, so that a card's clock runs down between openings and across restarts, and at its end the round has
// moved on.
void stepOf(Call& call, int round, Value& row) {
  const std::string path = keptPath(round);
  Value kept = call.player().get(path);
  if (!kept.isObject())
    kept = Value::object({{"status", row["status"]}, {"until", call.now() + row["cd_time"].toNumber()}});
  kept = stepNow(kept, call.now());
  call.player().set(path, kept);
  const int status = kept["status"].toInt();
  row.set("status", status);
  row.set("cd_time", status == kFinished ? 0.0 : std::max(0.0, kept["until"].toNumber() - call.now()));
}

// The rows of the round list with each round's step now.
Value roundsNow(Call& call, const Value& rows) {
  Value stepped = Value::list();
  for (Value row : rows) {
    stepOf(call, row["round"].toInt(), row);
    stepped.push(std::move(row));
  }
  return stepped;
}

const Handler kRounds("ServerPkService.inServer", [](Call& call) -> Value {
  beginAgain(call);
  Value answer = call.data();
  Value rounds = roundsNow(call, answer["round_info"]);
  int betsOpen = 0, unfinished = 0;
  for (const Value& row : rounds) {
    const int status = row["status"].toInt();
    if (status == kBetsOpen && row["round"].toInt() > kFirstRound && betsOpen == 0) betsOpen = row["round"].toInt();
    if (status >= 0 && status < kFinished && unfinished == 0) unfinished = row["round"].toInt();
  }
  answer.set("round_info", rounds);
  if (betsOpen != 0 || unfinished != 0) answer.set("next_round", betsOpen != 0 ? betsOpen : unfinished);
  return answer;
});

// The round that the guessing answers for: the round of the finals whose bets are open; while none is, the first
// whose fights run, and else the last that has ended, which the guessing hands over to.
Value guessedRound(const Value& rounds) {
  Value fighting, ended;
  for (const Value& row : rounds) {
    if (row["round"].toInt() <= kFirstRound) continue;
    const int status = row["status"].toInt();
    if (status == kBetsOpen) return row;
    if (status == kFighting && fighting.isUndefined()) fighting = row;
    if (status == kFinished) ended = row;
  }
  return fighting.isUndefined() ? ended : fighting;
}

// A round's screen, the preliminary round's or a round of the finals, shows the step and the clock of its card. The
// guessing (round 0) is the guessing of the round whose bets are open, with its step, its clock and its pairs, which
// the sample writes by round.
const Handler kRound("ServerPkService.inRound", [](Call& call) -> Value {
  beginAgain(call);
  Value answer = call.data();
  const int round = call.args[3].toInt();
  if (round == 0) {
    const Value rounds = roundsNow(call, call.data("ServerPkService.inServer")["round_info"]);
    const Value guessed = guessedRound(rounds);
    if (!guessed.isObject()) return answer;
    const Value pairs = answer["pairs"][std::to_string(guessed["round"].toInt())];
    return Value::object({{"round", guessed["round"]},
                          {"status", guessed["status"]},
                          {"cd_time", guessed["cd_time"]},
                          {"all_event", pairs.isList() ? pairs : Value::list()}});
  }
  if (round < kFirstRound || !call.player().get(keptPath(round)).isObject()) return answer;
  stepOf(call, round, answer);
  return answer;
});

// A synchronisation starts the cool-down that its answer names and the round list counts; another before it has run
// out is refused.
const Handler kSync("ServerPkService.sync", [](Call& call) -> Value {
  if (call.secondsLeft("fwq.sync_cd") > 0) throw Refusal{1, "Your record was synchronised a moment ago."};
  Value answer = call.data();
  call.setClock("fwq.sync_cd", answer["cd_time"].toNumber());
  return answer;
});

}  // namespace
}  // namespace standin

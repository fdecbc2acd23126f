// The tournament: the rounds move on by their clocks, the synchronisation waits out its cool-down, and the gold
// inspiration's price rises with each one bought, as the sample table of gold effects says.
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
constexpr int kBetsOpen = 1;
constexpr int kFinished = 3;
constexpr double kRoundStep = 3600;

// The round's step now, from the step kept and the moment that it ends: each step that has run out gives way to the
// next.
Value stepNow(Value kept, double now) {
  int status = kept["status"].toInt();
  double until = kept["until"].toNumber();
  while (status >= 0 && status < kFinished && until <= now) {
    ++status;
    until += kRoundStep;
  }
  kept.set("status", status);
  kept.set("until", until);
  return kept;
}

// A round's step and the seconds left of it, written into its row, from the step kept under "fwq.rounds": the sample
// writes each round's step and the seconds left of it as the player first meets them, and from then the step's end is
// kept as a time, so that a card's clock runs down between openings and across restarts, and at its end the round has
// moved on.
void stepOf(Call& call, int round, Value& row) {
  const std::string path = concat("fwq.rounds.", round);
  Value kept = call.player().get(path);
  if (!kept.isObject())
    kept = Value::object({{"status", row["status"]}, {"until", call.now() + row["cd_time"].toNumber()}});
  kept = stepNow(kept, call.now());
  call.player().set(path, kept);
  const int status = kept["status"].toInt();
  row.set("status", status);
  row.set("cd_time", status == kFinished ? 0.0 : std::max(0.0, kept["until"].toNumber() - call.now()));
}

const Handler kRounds("ServerPkService.inServer", [](Call& call) -> Value {
  Value answer = call.data();
  Value rounds = Value::list();
  int betsOpen = 0, unfinished = 0;
  for (Value row : answer["round_info"]) {
    stepOf(call, row["round"].toInt(), row);
    const int status = row["status"].toInt();
    if (status == kBetsOpen && row["round"].toInt() > 1 && betsOpen == 0) betsOpen = row["round"].toInt();
    if (status >= 0 && status < kFinished && unfinished == 0) unfinished = row["round"].toInt();
    rounds.push(std::move(row));
  }
  answer.set("round_info", rounds);
  if (betsOpen != 0 || unfinished != 0) answer.set("next_round", betsOpen != 0 ? betsOpen : unfinished);
  return answer;
});

// A round's screen, the preliminary round's or a round of the finals, shows the step and the clock of its card; the
// guessing (round 0) keeps its own.
constexpr int kFirstRound = 1;

const Handler kRound("ServerPkService.inRound", [](Call& call) -> Value {
  Value answer = call.data();
  const int round = call.args[3].toInt();
  if (round < kFirstRound || !call.player().get(concat("fwq.rounds.", round)).isObject()) return answer;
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

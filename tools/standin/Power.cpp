#include "standin/Power.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include "standin/Handler.h"

namespace standin::power {
namespace {

constexpr std::pair<const char*, double> kWeights[] = {{"attack", 3}, {"defense", 2}, {"hp", 0.25},
                                                       {"bone", 1},   {"shenfa", 1},  {"in_force", 1}};

}  // namespace

double of(const Value& stats) {
  double sum = 0;
  for (const auto& [stat, weight] : kWeights) {
    const double value = stats[stat].toNumber();
    sum += (std::string_view(stat) == "hp" ? value : std::trunc(value)) * weight;  // The life keeps its fraction.
  }
  return std::floor(sum);
}

Value scaledTo(Value stats, double power) {
  const double now = of(stats);
  if (power <= 0 || now <= 0) return stats;
  const double scale = power / now;
  double rest = 0;
  for (const auto& [stat, weight] : kWeights) {
    if (std::string_view(stat) == "hp") continue;
    stats.set(stat, std::round(stats[stat].toNumber() * scale));
    rest += stats[stat].toNumber() * weight;
  }
  // The life takes up what the rounding of the others left, so that the sum is the power to the unit.
  stats.set("hp", std::max(4.0, (power - rest) * 4));
  return stats;
}

// {"weights": {stat: weight, ...}}: each fighter of the line-up counts his stats, gear worn included, so many times
// each, cut to a whole number. What moves his stats moves the power: a piece put on or taken off, a forging step
// (forge.cpp) and the sect leader's levels (Player.cpp).
double team(Call& call) {
  const Value rule = call.player().get("power");
  if (!rule.isObject()) return call.data("LianGongService.getPower")["total"].toNumber();
  double total = 0;
  for (const Value& disciple : call.player().get("disciples")) {
    if (disciple["position"].toInt() <= 0) continue;
    double own = 0;
    for (const auto& [stat, weight] : rule["weights"].entries()) own += disciple[stat].toNumber() * weight.toNumber();
    total += std::floor(own);
  }
  return total;
}

void push(Call& call) { call.push(Value::object({{"cmd", "user_fight_power"}, {"content", team(call)}})); }

namespace {

const Handler kPower("LianGongService.getPower",
                     [](Call& call) -> Value { return Value::object({{"total", team(call)}}); });

// A level-up spends the experience that the level asks; what lies past it stays the player's, for the next. Without
// it there is no level-up, nor its award.
Value levelUp(Call& call) {
  const int level = call.player().get("user_info.level").toInt();
  if (call.player().get("user_info.exp").toNumber() < levelNeeds(level))
    throw Refusal{1, "Not enough experience for the next level."};
  const double left = call.player().get("user_info.exp").toNumber() - levelNeeds(level);
  Value answer = call.data();
  call.player().set("user_info.exp", left);
  if (answer["user"].isObject()) answer.set("user", Value(answer["user"]).set("exp", left));
  push(call);
  return answer;
}

const Handler kLevelUps[] = {{"UserService.levelUpAuto", levelUp}, {"UserService.levelUp", levelUp}};

}  // namespace
}  // namespace standin::power

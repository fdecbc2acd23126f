#include "standin/Power.h"

#include <cmath>

#include "standin/Handler.h"

namespace standin::power {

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

const Handler kLevelUp("UserService.levelUpAuto", [](Call& call) -> Value {
  const Value answer = call.data();
  push(call);
  return answer;
});

}  // namespace
}  // namespace standin::power

#include "standin/Power.h"

#include "standin/Handler.h"

namespace standin::power {
namespace {

constexpr int kForgeChain = 1000;
constexpr int kFirstForgeStep = 5;

}  // namespace

// {"base": B, "attack": A, "level": L, "forge": F}: B, with A for each point of attack and L for each level of every
// fighter in the line-up, and F for every forging step of every piece that one of them wears.
double team(Call& call) {
  const Value rule = call.player().get("power");
  if (!rule.isObject()) return call.data("LianGongService.getPower")["total"].toNumber();
  double total = rule["base"].toNumber();
  for (const Value& disciple : call.player().get("disciples")) {
    if (disciple["position"].toInt() <= 0) continue;
    total += disciple["attack"].toNumber() * rule["attack"].toNumber() +
             disciple["level"].toNumber() * rule["level"].toNumber();
  }
  for (const Value& piece : call.player().get("equipment")) {
    if (piece["position_id"].toInt() <= 0) continue;
    total += (piece["refine_id"].toInt() % kForgeChain - kFirstForgeStep) * rule["forge"].toNumber();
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

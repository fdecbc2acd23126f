// The New Year firecrackers: a single lighting is free while free ones are left, else 10 gold; ten cost 90. The
// levels follow the written lists, and each level's drops are the written ones, and kept.
#include "standin/Drops.h"
#include "standin/Handler.h"

namespace standin {
namespace {

constexpr int kOnePrice = 10, kTenPrice = 90;

const Handler kLight("NewYearService.baozhu", [](Call& call) -> Value {
  Player& player = call.player();
  const bool ten = call.args[1].toInt() == 1;
  int cost = ten ? kTenPrice : kOnePrice;
  if (!ten && player.get("banger.free").toInt() > 0) {
    player.add("banger.free", -1);
    cost = 0;
  }
  if (cost > 0) call.pay("gold", cost);
  const Value data = call.data();
  Value::List levels, won;
  for (const Value& level : data[ten ? "ten" : "one"]) {
    levels.push_back(level);
    won.push_back(drops::move(call, data["drops"][level.toString()]));
  }
  return Value::object({{"cost_gold", cost}, {"award", levels}, {"drop", won}});
});

}  // namespace
}  // namespace standin

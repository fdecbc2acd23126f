// The tournament's gold inspiration: its price rises with each one bought, as the sample table of gold effects says.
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

}  // namespace
}  // namespace standin

// The Xiangyang defence's spoils: a bid or a raise adds to the player's price on the spoil and takes the merit.
#include "standin/Handler.h"

namespace standin {
namespace {

constexpr int kNoSpoil = 1, kShort = 1;

const Handler kBid("XiangyangService.jingbiao", [](Call& call) -> Value {
  Player& player = call.player();
  const int amount = call.args[2].toInt();
  if (player.get("xiangyang.gongxun").toInt() < amount) throw Refusal{kShort, "Not enough merit."};
  const Value spoils = player.get("xiangyang.spoils");
  for (int i = 0; i < static_cast<int>(spoils.size()); ++i) {
    if (spoils[i]["npc_round"] != call.args[1]) continue;
    const std::string price = concat("xiangyang.spoils.", i, ".price");
    const int mine = player.get(price).toInt() + amount;
    player.set(price, mine);
    player.add("xiangyang.gongxun", -amount);
    return Value::object({{"my_price", mine}, {"cost_gongxun", amount}});
  }
  throw Refusal{kNoSpoil, "That spoil is gone."};
});

}  // namespace
}  // namespace standin

// A claimed scratch-ticket tier is claimed once: its state turns to 2 and its rewards are given.
#include "standin/Handler.h"

namespace standin {
namespace {

const Handler kClaim("LuckyService.getAward", [](Call& call) -> Value {
  Player& player = call.player();
  const Value tiers = player.get("scratch.award_list");
  for (int index = 0; index < static_cast<int>(tiers.size()); ++index) {
    if (tiers[index]["get_reward"].toInt() != 1 || tiers[index]["matter_id"][0]["id"].toInt() != call.args[1].toInt())
      continue;
    player.set(concat("scratch.award_list.", index, ".get_reward"), 2);
    return Value::object({{"drop", tiers[index]["matter_id"]}});
  }
  throw Refusal{1, "Nothing to claim."};
});

}  // namespace
}  // namespace standin

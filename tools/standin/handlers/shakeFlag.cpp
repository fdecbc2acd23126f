// The New Year flag's chips are items of the bag: the flag counts what the bag holds of each, and a shake with chips
// takes them from it; a shake with gold spends gold. Either brings points.
#include "standin/Drops.h"
#include "standin/Handler.h"

namespace standin {
namespace {

constexpr int kPointsAShake = 10;
constexpr const char* kChips[] = {"up", "midd", "down"};

int heldOf(const Player& player, const Value& item) {
  const auto held = drops::holdings(player);
  const auto found = held.find(concat("item:", item.toString()));
  return found == held.end() ? 0 : static_cast<int>(found->second);
}

const Handler kFlag("YuandanService.Yuandan", [](Call& call) {
  Value content = call.data();
  Value chips = content["chip_infos"];
  for (const char* chip : kChips) {
    Value info = chips[chip];
    info.set("user_chip_num", heldOf(call.player(), info["chip_id"]));
    chips.set(chip, info);
  }
  content.set("chip_infos", chips);
  return content;
});

const Handler kShake("YuandanService.yaoQi", [](Call& call) -> Value {
  Player& player = call.player();
  Value content = Value::object({{"drop", player.get("flag.shake_drop")}});
  if (call.args[1].toInt() == 1) {
    content.set("gold_balance", call.pay("gold", player.get("flag.need_gold").toNumber()));
  } else {
    for (const char* chip : kChips) {
      const Value need = player.get(concat("flag.chips.", chip));
      if (heldOf(player, need["chip_id"]) < need["need_chip_num"].toInt()) throw Refusal{1, "Not enough chips."};
    }
    for (const char* chip : kChips) {
      const Value need = player.get(concat("flag.chips.", chip));
      drops::takeItem(call, need["chip_id"], need["need_chip_num"].toInt());
    }
  }
  player.add("flag.point", kPointsAShake);
  return content;
});

}  // namespace
}  // namespace standin

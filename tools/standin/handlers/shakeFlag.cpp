// A shake of the New Year flag spends chips or gold and brings points.
#include "standin/Handler.h"

namespace standin {
namespace {

constexpr int kPointsAShake = 10;

const Handler kShake("YuandanService.yaoQi", [](Call& call) -> Value {
  Player& player = call.player();
  Value content = Value::object({{"drop", player.get("flag.shake_drop")}});
  if (call.args[1].toInt() == 1) {
    content.set("gold_balance", call.pay("gold", player.get("flag.need_gold").toNumber()));
  } else {
    for (const char* chip : {"up", "midd", "down"}) {
      const std::string path = concat("flag.chips.", chip);
      if (player.get(path + ".user_chip_num").toInt() < player.get(path + ".need_chip_num").toInt())
        throw Refusal{1, "Not enough chips."};
    }
    for (const char* chip : {"up", "midd", "down"}) {
      const std::string path = concat("flag.chips.", chip);
      player.add(path + ".user_chip_num", -player.get(path + ".need_chip_num").toNumber());
    }
  }
  player.add("flag.point", kPointsAShake);
  return content;
});

}  // namespace
}  // namespace standin

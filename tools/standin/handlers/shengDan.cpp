// A blessing of the Christmas tree spends a candy and adds to the server's points; past the next colour's mark the
// tree climbs and a colour award waits. A ranking award is claimed once.
#include "standin/Handler.h"

namespace standin {
namespace {

constexpr int kPointsABlessing = 200;
constexpr int kTopColour = 5;

const Handler kBless("ChristmasService.bless", [](Call& call) -> Value {
  Player& player = call.player();
  if (player.get("xmas.candy_num").toInt() < 1) throw Refusal{1, "No candies left."};
  player.add("xmas.candy_num", -1);
  player.add("xmas.contribution", 1);
  const int points = static_cast<int>(player.add("xmas.all_bless_exp", kPointsABlessing));
  const int colours = player.get("xmas.all_colors").toInt();
  bool upgraded = false;
  if (colours < kTopColour && points >= player.get(concat("xmas.colors.", colours + 1, ".bless_point")).toInt()) {
    player.set("xmas.all_colors", colours + 1);
    player.set("xmas.can_receive", 1);
    upgraded = true;
  }
  return Value::object({{"result", Value::object({{"is_upgrade", upgraded ? 1 : 0}})}});
});

const Handler kClaim("ChristmasService.receiveAward", [](Call& call) -> Value {
  Player& player = call.player();
  const std::string path = call.args[1].toInt() == 2 ? "xmas.got" : "xmas.past_got";
  if (player.get(path).toInt() != 1) return Value::object({{"result", Value::object({{"success", 0}})}});
  player.set(path, 2);
  return Value::object({{"result", Value::object({{"success", 1}})}});
});

}  // namespace
}  // namespace standin

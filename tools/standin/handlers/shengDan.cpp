// A blessing of the Christmas tree spends a candy and adds to the server's points; past the next colour's mark the
// tree climbs and a colour award waits: the award that the colour's row names, handed out once. A ranking award is
// claimed once.
#include "standin/Drops.h"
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

const Handler kColourAward("ChristmasService.sendUpColorsAward", [](Call& call) -> Value {
  Player& player = call.player();
  if (player.get("xmas.can_receive").toInt() != 1) throw Refusal{1, "Nothing to claim."};
  const std::string colour = concat("xmas.colors.", player.get("xmas.all_colors").toInt());
  const Value award = player.get(colour + ".reward");
  player.set("xmas.can_receive", 0);
  player.set(colour + ".receive_status", 1);
  drops::move(call, award);
  return Value::object({{"result", Value::object({{"reward_info", award}})}});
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

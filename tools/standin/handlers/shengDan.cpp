// A blessing of the Christmas tree spends a candy and adds to the server's points; past each colour's mark the tree
// climbs. Every colour that the tree has reached hands out the award that its row names, once: an award waits while a
// reached colour's box is not yet given, and each claim gives the lowest such box. A ranking award is claimed once.
#include "standin/Drops.h"
#include "standin/Handler.h"

namespace standin {
namespace {

constexpr int kPointsABlessing = 200;
constexpr int kTopColour = 5;

// The path of the lowest colour that the tree has reached and whose award is not yet given; empty when none waits.
std::string waitingColour(const Player& player) {
  const int reached = player.get("xmas.all_colors").toInt();
  for (int colour = 1; colour <= reached; ++colour) {
    const std::string path = concat("xmas.colors.", colour);
    if (player.get(path + ".receive_status").toInt() != 1) return path;
  }
  return {};
}

const Handler kInfo("ChristmasService.getInfo", [](Call& call) -> Value {
  return call.data().set("can_receive", waitingColour(call.player()).empty() ? 0 : 1);
});

const Handler kBless("ChristmasService.bless", [](Call& call) -> Value {
  Player& player = call.player();
  if (player.get("xmas.candy_num").toInt() < 1) throw Refusal{1, "No candies left."};
  player.add("xmas.candy_num", -1);
  player.add("xmas.contribution", 1);
  const int points = static_cast<int>(player.add("xmas.all_bless_exp", kPointsABlessing));
  const int before = player.get("xmas.all_colors").toInt();
  int colours = before;
  while (colours < kTopColour && points >= player.get(concat("xmas.colors.", colours + 1, ".bless_point")).toInt())
    ++colours;
  player.set("xmas.all_colors", colours);
  return Value::object({{"result", Value::object({{"is_upgrade", colours > before ? 1 : 0}})}});
});

const Handler kColourAward("ChristmasService.sendUpColorsAward", [](Call& call) -> Value {
  Player& player = call.player();
  const std::string colour = waitingColour(player);
  if (colour.empty()) throw Refusal{1, "Nothing to claim."};
  const Value award = player.get(colour + ".reward");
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

// Bird shooting: each arrow brings down the next bird of the player's list of falls, and a sale pays the table's price
// times the rate that the store shows for the experience held before the sale ("Rate now"), and ten experience points a
// bird for each step of its kind.
#include <cmath>
#include <string>

#include "standin/Handler.h"

namespace standin {
namespace {

constexpr int kNoArrows = 1, kNoBirds = 1;
constexpr int kPrices[] = {0, 10, 20, 40, 80, 160};
constexpr int kExpPerKind = 10;

Value record(const Player& player) {
  return Value::object({{"life_count", player.get("archery.arrows")},
                        {"user_bird", player.get("archery.birds")},
                        {"exp", player.get("archery.exp")}});
}

const Handler kHunt("ShediaoService.hunt", [](Call& call) -> Value {
  Player& player = call.player();
  if (player.get("archery.arrows").toInt() < 1) throw Refusal{kNoArrows, "No arrows left."};
  player.add("archery.arrows", -1);
  const Value falls = player.get("archery.falls");
  const int shot = player.get("archery.shot").toInt();
  const int size = static_cast<int>(falls.size());
  const int kind = size > 0 ? falls[shot % size].toInt() : 1;
  player.add("archery.shot", 1);
  player.add(concat("archery.birds.", kind), 1);
  return Value::object({{"user_shediao_info", record(player)}, {"bird_hunt", kind}});
});

// The rate of the event's ladder ("threshold:rate", rising) at so much experience, in tenths, as the store reads it:
// 1.0 below the first threshold, else the rate of the last threshold reached.
int rateTenths(const Value& ladder, int exp) {
  int rate = 10;
  for (const Value& step : ladder) {
    const std::string text = step.toString();
    const size_t colon = text.find(':');
    if (colon == std::string::npos || std::stoi(text.substr(0, colon)) > exp) break;
    rate = static_cast<int>(std::lround(std::stod(text.substr(colon + 1)) * 10));
  }
  return rate;
}

const Handler kSell("ShediaoService.sell", [](Call& call) -> Value {
  Player& player = call.player();
  const int kind = call.args[1].toInt();
  const int number = call.args[2].toInt();
  if (kind < 1 || kind > 5 || number < 1) throw Refusal{1, "No such sale."};
  const std::string held = concat("archery.birds.", kind);
  if (player.get(held).toInt() < number) throw Refusal{kNoBirds, "Not so many birds."};
  const int rate =
      rateTenths(call.data("ShediaoService.getInfo")["exp_upgrade_info"], player.get("archery.exp").toInt());
  player.add(held, -number);
  const int gold = kPrices[kind] * number * rate / 10;
  const int exp = kExpPerKind * kind * number;
  player.add("user_info.gold", gold);
  player.add("archery.exp", exp);
  return Value::object({{"user_shediao_info", record(player)}, {"gold_add", gold}, {"exp_add", exp}, {"reset_exp", 0}});
});

}  // namespace
}  // namespace standin

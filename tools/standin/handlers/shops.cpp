// Privileges are bought for the sample's flat prices and run for the days bought. The pawn shop's price of a kind
// rises by a step with each exchange, and its milestones are received once.
#include "standin/Handler.h"

namespace standin {
namespace {

constexpr int kForGood = -1;

const Handler kBuyPrivilege("TequanService.buy", [](Call& call) {
  Player& player = call.player();
  const Value id = call.args[1];
  const int term = call.args[2].toInt();
  const Value price = player.get(concat("privileges.prices.", term));
  if (price.isNull()) throw Refusal{1, "No such term."};
  const double gold = call.pay("gold", price.toNumber());

  std::string owned = player.find("privileges.owned", "id", id);
  if (owned.empty()) {
    player.append("privileges.owned", Value::object({{"id", id}, {"eff_day", 0}}));
    owned = player.find("privileges.owned", "id", id);
  }
  const int days = player.get(owned + ".eff_day").toInt();
  const int after = term == kForGood || days == kForGood ? kForGood : days + term;
  player.set(owned + ".eff_day", after);
  // A feature that reads the privilege from its own answers sees it too.
  if (const Value flag = player.get(concat("privileges.flags.", id.toString())); flag.isString())
    player.set(flag.toString(), 1);
  return Value::object({{"eff_day", after}, {"gold_balance", gold}});
});

constexpr int kPawnPriceStep = 4;
constexpr const char* kPawnKinds[] = {"silver", "social_exp", "action_exp"};
constexpr const char* kBalances[] = {"silver", "social_exp", "action_exp"};

std::string pawnKind(const Value& kind) {
  const int index = kind.toInt() - 1;
  if (index < 0 || index > 2) throw Refusal{1, "No such kind."};
  return kPawnKinds[index];
}

const Handler kPawnPage("ExchangeService.getExchangeInfo",
                        [](Call& call) { return Value::object({{"exchange_info", call.player().get("pawn")}}); });

const Handler kPawnExchange("ExchangeService.exchange", [](Call& call) {
  Player& player = call.player();
  const std::string key = pawnKind(call.args[1]);
  const std::string kind = "pawn." + key;
  const double price = player.get(kind + ".consume_gold").toNumber();
  const int free = player.get(kind + ".tequan_free").toInt();
  const double paid = free > 0 ? 0 : price;
  if (free > 0) player.add(kind + ".tequan_free", -1);
  if (paid > 0) call.pay("gold", paid);
  const double award = player.get(concat(kind, ".", key)).toNumber();
  player.add(concat("user_info.", kBalances[call.args[1].toInt() - 1]), award);
  player.add(kind + ".count", 1);
  if (paid > 0) player.add(kind + ".consume_gold", kPawnPriceStep);
  Value answer = player.get(kind);
  answer.erase("drop_info");
  answer.set("consume", Value::object({{"gold", paid}}));
  answer.set("award", Value::object({{"resource_type", call.args[1]}, {"resource_value", award}}));
  return answer;
});

const Handler kPawnMilestone("ExchangeService.receiveDrop", [](Call& call) {
  Player& player = call.player();
  const std::string milestone = concat("pawn.", pawnKind(call.args[1]), ".drop_info.", call.args[2].toString());
  if (player.get(milestone).isNull()) throw Refusal{1, "No such milestone."};
  if (player.get(milestone + ".is_handle").toInt() != 0) throw Refusal{1, "Already received."};
  player.set(milestone + ".is_handle", 1);
  return Value::object({{"drop", player.get(milestone + ".drop_info")}});
});

// A tier is named by its gold; the answer's gold is what the tier costs.
const Handler kMoneyShop("ExchangeService.moneyshop", [](Call& call) {
  Player& player = call.player();
  if (player.get("moneyShop.open").toInt() != 1) throw Refusal{1, "The money shop needs its privilege."};
  const int tiers[] = {100, 300, 600};
  for (int tier = 0; tier < 3; ++tier) {
    if (tiers[tier] != call.args[1].toInt()) continue;
    const std::string path = concat("moneyShop.tiers.", tier);
    if (player.get(path + ".user_exchanged").toInt() == 1) throw Refusal{1, "This tier is used for today."};
    const double gold = call.pay("gold", tiers[tier]);
    const double silver = player.get(path + ".add_silver").toNumber();
    player.add("user_info.silver", silver);
    player.set(path + ".user_exchanged", 1);
    return Value::object({{"gold_balance", gold}, {"add_silver", silver}, {"cost_gold", tiers[tier]}});
  }
  throw Refusal{1, "No such tier."};
});

}  // namespace
}  // namespace standin

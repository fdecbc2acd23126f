// Privileges are bought for the sample's flat prices and run for the days bought. The pawn shop's gold figure of a
// kind is both what its next exchange costs and what its "Spend N" milestones are reached by, so it is the gold spent
// on the kind so far (at least the first price): each paid exchange doubles it, and a milestone is offered once that
// much gold has been spent. Milestones are received once.
#include <algorithm>

#include "standin/Drops.h"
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
  if (paid > 0) player.set(kind + ".consume_gold", std::max(price, player.add(kind + ".spent", paid)));
  Value answer = player.get(kind);
  answer.erase("drop_info");
  answer.erase("spent");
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
  // Given as the client tells it.
  return Value::object({{"drop", drops::move(call, player.get(milestone + ".drop_info"))}});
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

const char* const kMarketShops[] = {"normal_item", "limit_item", "mystic_trader"};

std::string marketShop(const Value& type) {
  const int index = type.toInt() - 1;
  if (index < 0 || index > 2) throw Refusal{1, "No such shop."};
  return concat("market.", kMarketShops[index]);
}

Value traderTokens(Player& player) {
  return Value::object({{"charge_token_num", player.get("market.mystic_trader.charge_tokens_num")},
                        {"cost_token_num", player.get("market.mystic_trader.cost_tokens_num")},
                        {"charge_gold", player.get("market.mystic_trader.charge_gold")},
                        {"cost_gold", player.get("market.mystic_trader.cost_gold")}});
}

// A renewal marks every offer of the shop buyable again; the goods themselves stay the sample's.
const Handler kMarketRenewal("JianghuMarketService.refresh", [](Call& call) {
  Player& player = call.player();
  const std::string shop = marketShop(call.args[1]);
  Value result = traderTokens(player);
  result.set("gold_balance", call.pay("gold", player.get(shop + ".need_gold").toNumber()));
  const int offers = static_cast<int>(player.get(shop + ".item_info").size());
  for (int i = 0; i < offers; ++i) player.set(concat(shop, ".item_info.", i, ".buy"), 0);
  return Value::object({{"result", result}});
});

const Handler kMarketPurchase("JianghuMarketService.buy", [](Call& call) {
  Player& player = call.player();
  const std::string shop = marketShop(call.args[1]);
  const std::string offer = player.find(shop + ".item_info", "item_id", call.args[2]);
  if (offer.empty()) throw Refusal{1, "No such offer."};
  if (player.get(offer + ".buy").toInt() != 0) throw Refusal{1, "Sold out."};
  const bool trader = call.args[1].toInt() == 3;
  const int count = call.args[1].toInt() == 1 ? call.args[3].toInt() : 1;
  const std::pair<const char*, const char*> tokens[] = {{".need_charge_token", "charge_tokens_num"},
                                                        {".need_cost_token", "cost_tokens_num"}};
  for (const auto& [need, held] : tokens) {
    if (trader && player.get(concat("market.mystic_trader.", held)).toNumber() < player.get(offer + need).toNumber())
      throw Refusal{1, "Not enough tokens."};
  }
  const double gold = call.pay("gold", player.get(offer + ".price").toNumber() * count);
  for (const auto& [need, held] : tokens) {
    if (trader) player.add(concat("market.mystic_trader.", held), -player.get(offer + need).toNumber());
  }
  const int sellsOut = trader ? player.get(offer + ".buy_type").toInt() == 1 : call.args[1].toInt() == 2;
  if (sellsOut) player.set(offer + ".buy", 1);
  // The client reads no drop record here: the goods bought are given as the message names them, the pack times the
  // count.
  const int pieces = player.get(offer + ".matter_num").toInt() * count;
  drops::giveItem(call, player.get(offer + ".sys_matter_id"), pieces);
  Value answer = traderTokens(player);
  answer.set("item_id", call.args[2]);
  answer.set("type", call.args[1]);
  answer.set("sys_matter_id", player.get(offer + ".sys_matter_id"));
  answer.set("num", pieces);
  answer.set("gold_balance", gold);
  return answer;
});

// The gold store charges the offer's price of its written list for each one bought.
const Handler kGoldStorePurchase("GoldStoreService.buy", [](Call& call) {
  const Value list = call.data("GoldStoreService.itemList")["list"];
  for (const Value& offer : list) {
    if (offer["item_id"].toInt() != call.args[1].toInt()) continue;
    const int count = std::max(1, call.args[2].toInt());
    const double gold = call.pay("gold", offer["new_price"].toNumber() * count);
    for (const Value& row : offer["drop"]) drops::moveTableRow(call, row, count);
    return Value::object({{"name", offer["name"]}, {"num", count}, {"gold_balance", gold}});
  }
  throw Refusal{1, "No such goods."};
});

}  // namespace
}  // namespace standin

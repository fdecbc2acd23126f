// The flowers: counts held and bought, gifts that raise the blessing and fill the log, the tree's tiers and the
// ranking's reward, each claimed once.
#include "standin/Handler.h"
#include "standin/PlayerNames.h"

namespace standin {
namespace {

// The refusals share code 1, so it is the message that tells the player which rule stopped him.
constexpr int kNoFlowers = 1, kNotClaimable = 1, kNoPurchasesLeft = 1, kNoSuchPlayer = 1;
// Indexed by the bouquet's kind itself, so slot 0 is only a filler. The index has no check of its
// own: a kind must be known to lie in 1 to 3 before it is used here.
constexpr int kBlessPerKind[] = {0, 9, 99, 999};

Value counts(Call& call) {
  const Player& player = call.player();
  return Value::object({{"flower_1_num", player.get("flowers.held.1")},
                        {"flower_2_num", player.get("flowers.held.2")},
                        {"flower_3_num", player.get("flowers.held.3")},
                        {"flower_1_buy_times_balance", player.get("flowers.buyLeft")},
                        {"flower_1_buy_max_times", player.get("flowers.buyMax")}});
}

// The tiers' status follows the server's total blessing; a claim holds until the period ends.
Value tree(Call& call) {
  const Player& player = call.player();
  // The empty object fills index 0, so that a tier stands at its own number, 1 to 4, as it does in
  // the definitions. Without it the claim's lookup by tier number would read the next tier's row.
  Value::List tiers{Value::object()};
  const Value definitions = player.get("flowers.tiers");
  for (int tier = 1; tier <= 4; ++tier) {
    const Value& definition = definitions[tier];
    // The stored states count from 0 while the tiers count from 1: tier 1 is kept at
    // flowers.tree.0 and tier 4 at flowers.tree.3.
    int status = player.get(concat("flowers.tree.", tier - 1)).toInt();
    // Status 1, claimable, is worked out at each reading and not stored. Only a stored 0 can
    // become 1: with a mark of 500 and a total of 600, a stored 0 shows as 1, but a claimed tier's
    // 2 stays 2.
    if (status == 0 && player.get("flowers.allBless").toInt() >= definition["bless_value"].toInt()) status = 1;
    tiers.push_back(merged(definition, Value::object({{"status", status}})));
  }
  return tiers;
}

const Handler kInfo("FlowerService.getInfo", [](Call& call) -> Value {
  const Player& player = call.player();
  Value user = counts(call);
  user = merged(user, Value::object({{"rank", player.get("flowers.rank")},
                                     {"bless_value", player.get("flowers.bless")},
                                     {"can_accept", player.get("flowers.canAccept")}}));
  return Value::object({{"all_bless", player.get("flowers.allBless")},
                        {"user_info", user},
                        {"top_info", player.get("flowers.top")},
                        {"tree_status", tree(call)},
                        {"last_time", call.secondsLeft("flowers.lastTime")}});
});

const Handler kFast("FlowerService.giveFlowerFast", [](Call& call) -> Value {
  return Value::object({{"drop", call.player().get("flowers.gifts")}, {"user_info", counts(call)}});
});

const Handler kGive("FlowerService.giveFlower", [](Call& call) -> Value {
  Player& player = call.player();
  const int kind = call.args[2].toInt();
  if (kind < 1 || kind > 3) throw Refusal{1, "No such bouquet."};
  // Every refusal comes before the first change to the state, so a refused gift costs no bouquet
  // and adds no blessing.
  if (!hasPlayerNamed(call, call.args[1])) throw Refusal{kNoSuchPlayer, "No player goes by that name."};
  const std::string held = concat("flowers.held.", kind);
  if (player.get(held).toInt() < 1) throw Refusal{kNoFlowers, "You have no such bouquet."};
  player.add(held, -1);
  player.add("flowers.allBless", kBlessPerKind[kind]);
  // The total rises whoever receives the gift, but the player's own blessing rises only when he
  // names himself. A gift of kind 2 to another player adds 99 to the total alone; to himself it
  // adds 99 to both.
  if (call.args[1].toString() == player.get("user_info.zm_name").toString())
    player.add("flowers.bless", kBlessPerKind[kind]);
  // The new entry goes in first and the older ones are copied behind it, which keeps the log
  // newest first.
  Value::List log{
      Value::object({{"zm_name", call.args[1]},
                     {"log_info", Value::object({{"flower_type", kind}, {"bless_value", kBlessPerKind[kind]}})},
                     {"ago", 0}})};
  for (const Value& entry : player.get("flowers.log")) log.push_back(entry);
  player.set("flowers.log", log);
  // The gifts are a list from 0, so kind 1 reads entry 0 and kind 3 reads entry 2.
  return Value::object({{"drop_info", player.get("flowers.gifts")[kind - 1]}});
});

const Handler kBuy("FlowerService.buyFlower", [](Call& call) -> Value {
  Player& player = call.player();
  const int kind = call.args[1].toInt();
  const int count = call.args[2].toInt();
  // The lower bound also keeps the price and the added bouquets positive, since both are
  // multiplied by or taken from this count.
  if (count < 1 || count > 100) throw Refusal{1, "That many cannot be bought."};
  // Prices by kind, with slot 0 as a filler. Kind 1 is charged in silver and the others in gold:
  // two of kind 1 cost 4000 silver, three of kind 2 cost 60 gold.
  const Value prices = Value::list({0, 2000, 20, 188});
  if (kind == 1) {
    // Tested against the whole count before paying: with 3 purchases left, an order for 4 is
    // refused outright and takes no silver.
    if (player.get("flowers.buyLeft").toInt() < count) throw Refusal{kNoPurchasesLeft, "No purchases left today."};
    call.pay("silver", prices[1].toNumber() * count);
    player.add("flowers.buyLeft", -count);
  } else if (kind == 2 || kind == 3) {
    call.pay("gold", prices[kind].toNumber() * count);
  } else {
    throw Refusal{1, "No such bouquet."};
  }
  player.add(concat("flowers.held.", kind), count);
  return Value::object({{"silver_balance", player.get("user_info.silver")},
                        {"gold_balance", player.get("user_info.gold")},
                        {"user_flower_info", counts(call)}});
});

const Handler kTree("FlowerService.treeAward", [](Call& call) -> Value {
  const int tier = call.args[1].toInt();
  // The claim is judged by the same computed status that getInfo shows, so the stored state alone,
  // which holds no 1, is not enough here.
  const Value tiers = tree(call);
  // The range is tested first because the tier comes from the call and is used as an index right
  // after.
  if (tier < 1 || tier > 4 || tiers[tier]["status"].toInt() != 1) throw Refusal{kNotClaimable, "Nothing to claim."};
  call.player().set(concat("flowers.tree.", tier - 1), 2);
  return Value::object({{"drop_info", tiers[tier]["drop"]}});
});

// The ranking's award is the one that the player's row shows at his place: its item, at its count.
const Handler kRank("FlowerService.receiveAward", [](Call& call) -> Value {
  Player& player = call.player();
  if (player.get("flowers.canAccept").toInt() <= 0) throw Refusal{kNotClaimable, "Nothing to claim."};
  // Ranks count from 1 and the list from 0: rank 3 reads entry 2.
  const Value row = player.get("flowers.top")[player.get("flowers.rank").toInt() - 1];
  // A row without a prize is refused before the right to claim is cleared, so that right is not
  // used up for nothing.
  if (row["num"].toInt() <= 0) throw Refusal{kNotClaimable, "Nothing to claim."};
  player.set("flowers.canAccept", 0);
  const Value drop = Value::object({{"type", "matter"}, {"id", row["matter_id"]}, {"num", row["num"]}});
  return Value::object({{"drop_info", Value::list({drop})}});
});

const Handler kLog("FlowerService.giveLog", [](Call& call) -> Value {
  Value::List log;
  for (const Value& entry : call.player().get("flowers.log")) {
    // The entry's age is repeated under a second name in the answer only; the stored log is not
    // written.
    log.push_back(merged(entry, Value::object({{"timestamp", entry["ago"]}})));
  }
  return log;
});

}  // namespace
}  // namespace standin

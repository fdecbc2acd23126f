// The lucky wheel moves the player's "luckywheel" state: spins spend tickets (or gold for the missing ones), fill
// the bag and join the player's own wins, purchases spend gold or shop tickets, and prizes leave the bag for the
// player's balances and his own bag. The slots won follow a fixed rotation.
#include "standin/Drops.h"
#include "standin/Handler.h"

namespace standin {
namespace {

// Runs the wheel as a chain of changes to the player's stored state. A spin settles its cost,
// picks slots by a turn counter and puts the prizes in the wheel's bag, where they are worth
// nothing to the balances yet. Taking a prize out credits it, and selling it swaps it for silver;
// both look it up by the id given on entry and erase it, so the same prize cannot be used twice.
// Tickets, sale offers and shop goods are bought in separate handlers that do not go through that
// bag.
constexpr int kNotEnoughTickets = 102;
constexpr int kSlots = 10;

// These codes are stored with the prize and decide later what bagTakenOut credits: 1 silver, 2
// action_exp, 3 an item. Both places have to agree.
int bagType(const Value& drop) {
  if (drop["type"].toString() == "matter") return 3;
  return drop["id"].toInt() == 1 ? 1 : 2;  // Silver, else martial spirit.
}

void intoBag(Player& player, const Value& drop) {
  // Ids come from a counter rather than the bag's size, so erasing a prize does not lead to its id
  // being handed out again.
  const int id = static_cast<int>(player.add("luckywheel.next_bag_id", 1));
  const bool item = bagType(drop) == 3;
  player.append("luckywheel.bag", Value::object({{"id", id},
                                                 {"type", bagType(drop)},
                                                 {"sys_matter_id", item ? drop["id"].toInt() : 0},
                                                 {"num", drop["num"]}}));
}

const Handler kHome("RouletteService.xyRoulette", [](Call& call) -> Value {
  Value content = call.data();
  // is_bag carries the number of prizes waiting, not just a yes or no.
  content.set("is_bag", static_cast<int>(call.player().get("luckywheel.bag").size()));
  return content;
});

const Handler kSpin("RouletteService.choujiang", [](Call& call) -> Value {
  Player& player = call.player();
  const int count = call.args[2].toInt();
  const bool withGold = call.args[3].toInt() == 1;
  const int held = player.get("luckywheel.tickets").toInt();
  const int price = player.get("luckywheel.price").toInt();
  int gold = 0;
  // Missing tickets are bought at the ticket price: with 3 held, 10 wanted and a price of 20, gold
  // is 7 * 20 = 140 and the tickets drop to 0. Without leave to use gold the spin is refused
  // before anything changes.
  if (held < count) {
    if (!withGold) throw Refusal{kNotEnoughTickets, "Not enough tickets."};
    gold = (count - held) * price;
    call.pay("gold", gold);
    player.set("luckywheel.tickets", 0);
  } else {
    player.add("luckywheel.tickets", -count);
  }
  player.add("luckywheel.used_today", count);
  // Counts calls, not the spins inside them, so a spin of ten moves the rotation by one step.
  const int turn = static_cast<int>(player.add("luckywheel.spins", 1));
  const Value& slots = player.get("luckywheel.slots");
  Value ranking = Value::list({});
  Value won = Value::object();
  Value drops = Value::list({});
  // One spin wins one prize; any other count wins three, whatever its size.
  for (int pick = 0; pick < (count == 1 ? 1 : 3); ++pick) {
    // Turn 1 picks slots 7, 0 and 3. Steps of 3 keep the three picks apart, and steps of 7 bring
    // the first pick to each of the ten slots in ten turns. Another slot count would need steps
    // that still do so.
    const int slot = (turn * 7 + pick * 3) % kSlots;
    ranking.push(slot);
    won.set(concat(slot), 1);
    drops.push(slots[slot]);
    intoBag(player, slots[slot]);
  }
  // The player's own wins, which the wheel's log lists after everyone's, newest last.
  player.append("luckywheel.events", Value::object({{"type", drops[0]["type"]}, {"num", count}, {"drop", drops}}));
  return Value::object(
      {{"num", count}, {"drop_ranking", ranking}, {"drop_num", won}, {"drop", drops}, {"use_gold", gold}});
});

const Handler kTickets("RouletteService.buyCJJ", [](Call& call) -> Value {
  Player& player = call.player();
  const int count = call.args[1].toInt();
  // Without this a negative count would give a negative price and take tickets away.
  if (count < 1) throw Refusal{1, "Choose at least one ticket."};
  const double left = call.pay("gold", count * player.get("luckywheel.price").toInt());
  const int tickets = static_cast<int>(player.add("luckywheel.tickets", count));
  return Value::object({{"gold_balance", left}, {"cjj_num", tickets}});
});

const Handler kTakeOut("RouletteService.bagTakenOut", [](Call& call) -> Value {
  Player& player = call.player();
  const int id = call.args[1].toInt();
  // Puts one bag entry where its type belongs: silver, action_exp or, for types above 2, the
  // player's own items.
  const auto credit = [&](const Value& prize) {
    if (prize["type"].toInt() == 1) player.add("user_info.silver", prize["num"].toNumber());
    if (prize["type"].toInt() == 2) player.add("user_info.action_exp", prize["num"].toNumber());
    if (prize["type"].toInt() > 2) drops::giveItem(call, prize["sys_matter_id"], prize["num"].toInt());
  };
  // Id 0 means the whole bag: the prizes are credited one by one and the bag is then emptied in
  // one go.
  if (id == 0) {
    for (const Value& prize : player.get("luckywheel.bag")) credit(prize);
    player.set("luckywheel.bag", Value::list({}));
    return Value::object({{"id", 0}});
  }
  const std::string path = player.find("luckywheel.bag", "id", id);
  if (path.empty()) throw Refusal{1, "That prize is no longer in the bag."};
  // The path leads to the entry itself, so the prize must be credited before it is erased.
  credit(player.get(path));
  player.erase(path);
  return Value::object({{"id", id}});
});

const Handler kSell("RouletteService.sell", [](Call& call) -> Value {
  Player& player = call.player();
  const std::string path = player.find("luckywheel.bag", "id", call.args[2]);
  if (path.empty()) throw Refusal{1, "That prize is no longer in the bag."};
  // Any kind of prize sells at 100 silver a unit, so 3 units bring 300. The amount is read before
  // the entry goes.
  const double silver = 100 * player.get(path + ".num").toNumber();
  player.erase(path);
  player.add("user_info.silver", silver);
  return Value::object({{"silver", silver}});
});

const Handler kOffer("RouletteService.shopBuy", [](Call& call) -> Value {
  Player& player = call.player();
  const std::string path = player.find("luckywheel.sale", "id", call.args[1]);
  // A buy value of 1 means on offer and 2 means bought, so an offer is sold once.
  if (path.empty() || player.get(path + ".buy").toInt() != 1) throw Refusal{1, "That offer cannot be bought."};
  const Value offer = player.get(path);
  const double left = call.pay("gold", offer["need_gold"].toNumber());
  player.set(path + ".buy", 2);
  const int type = offer["type"].toInt();
  // Describes the purchase in the form the wheel's slots use: "matter" with an item id, or "user"
  // with id 1 for silver and 3 for the other types.
  const Value drop = type == 3
                         ? Value::object({{"type", "matter"}, {"id", offer["sys_matter_id"]}, {"num", offer["num"]}})
                         : Value::object({{"type", "user"}, {"id", type == 1 ? 1 : 3}, {"num", offer["num"]}});
  if (type == 1) player.add("user_info.silver", offer["num"].toNumber());
  return Value::object({{"drop_info", Value::object({{"drop", Value::list({drop})}})}, {"gold_balance", left}});
});

const Handler kGoods("GoodsService.buyrouletteGoods", [](Call& call) -> Value {
  Player& player = call.player();
  const int prices[] = {20, 8, 3};
  // Ids 33601 to 33603 become indexes into the prices, and the range check must come before the
  // lookup. Five of 33602 cost 5 * 8 = 40 shop tickets.
  const int goods = call.args[1].toInt() - 33601;
  if (goods < 0 || goods > 2) throw Refusal{1, "No such goods."};
  const int cost = prices[goods] * call.args[2].toInt();
  if (player.get("luckywheel.jf_tickets").toInt() < cost) throw Refusal{1, "Not enough shop tickets."};
  player.add("luckywheel.jf_tickets", -cost);
  // The goods are the item of the shop's row: the tickets were taken and the bag kept nothing.
  for (const Value& row : call.data("GoodsService.rouletteShop")["zawu"]) {
    // The goods id finds the row, but the item handed over is the row's item_id, which is a
    // separate number.
    if (row["id"].toInt() == call.args[1].toInt()) drops::giveItem(call, row["item_id"], call.args[2].toInt());
  }
  return Value::object();
});

}  // namespace
}  // namespace standin

// The city markets of the sea trade: each city's goods with their prices lie in "voyage.market", the hold in
// "voyage.hold"; buying and selling move tickets, goods and load between them, and a price change moves a price.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "standin/Handler.h"
#include "standin/TradePeriod.h"

namespace standin {
namespace {

constexpr double kBargainShare = 0.6;  // A city that does not buy a goods takes it at this share of its cost.
constexpr double kPriceStep = 0.1;

std::string cityPath(const Player& player) { return concat("voyage.market.", player.get("voyage.to_city_id").toInt()); }

int findIn(const Value& list, int goodsId) {
  for (int i = 0; i < static_cast<int>(list.size()); ++i) {
    if (list[i]["goods_id"].toInt() == goodsId) return i;
  }
  return -1;
}

// The city's entry of a goods; refuses what the city does not trade.
int marketIndex(Call& call, int goodsId) {
  const int index = findIn(call.player().get(cityPath(call.player()) + ".goods"), goodsId);
  if (index < 0) throw Refusal{1, "This market does not trade these goods."};
  return index;
}

int load(const Player& player) {
  int total = 0;
  for (const Value& entry : player.get("voyage.hold")) total += entry["num"].toInt() * entry["volume"].toInt();
  return total;
}

void countTrade(Call& call) {
  trade::countTrade(call);
  call.player().set("voyage.volume", load(call.player()));
}

// A purchase or a sale needs the markets open: the period's last trade closes them until the period ends.
void refuseWhileClosed(Call& call) {
  trade::periodLeft(call);
  if (call.player().get("voyage.can_trading").toInt() == 0) throw Refusal{1, trade::kClosed};
}

Value tradeResult(const Player& player) {
  return Value::object({{"ticket", player.get("voyage.ticket")},
                        {"left_volume", load(player)},
                        {"trading_num", player.get("voyage.trading_num")}});
}

// What the hold fetches here: the city's price where it trades the goods, else a bargain, or nothing at all.
Value holdEntry(const Player& player, const Value& held) {
  const std::string city = cityPath(player);
  const Value goods = player.get(city + ".goods");
  const int index = findIn(goods, held["goods_id"].toInt());
  Value entry = held;
  const std::vector<int> refused = player.get(city + ".refused").toInts();
  if (std::find(refused.begin(), refused.end(), held["goods_id"].toInt()) != refused.end()) {
    entry.set("can_sell", 2);
  } else if (index >= 0) {
    entry.set("can_sell", 1);
    entry.set("show_price", goods[index]["show_price"]);
    entry.set("price", goods[index]["price"]);
  } else {
    entry.set("can_sell", 0);
    entry.set("bargain_price", static_cast<int>(held["my_price"].toNumber() * kBargainShare));
  }
  return entry;
}

const Handler kShop("ShippingService.showShop", [](Call& call) -> Value {
  Player& player = call.player();
  trade::periodLeft(call);  // The prices of the period that runs now.
  player.set("voyage.volume", load(player));
  Value hold = Value::list();
  for (const Value& held : player.get("voyage.hold")) hold.push(holdEntry(player, held));
  return Value::object({{"result", Value::object({{"uid", player.id()},
                                                  {"city_id", player.get("voyage.to_city_id")},
                                                  {"card_num", player.get("voyage.cards")},
                                                  {"card_cost_gold", player.get("voyage.card_cost_gold")},
                                                  {"city_goods", player.get(cityPath(player) + ".goods")},
                                                  {"user_goods", hold}})}});
});

const Handler kBuy("ShippingService.buyGoods", [](Call& call) -> Value {
  Player& player = call.player();
  const int goodsId = call.args[1].toInt(), count = call.args[2].toInt();
  refuseWhileClosed(call);
  const std::string entryPath = concat(cityPath(player), ".goods.", marketIndex(call, goodsId));
  const Value entry = player.get(entryPath);
  const double cost = entry["show_price"].toNumber() * count;
  if (count < 1 || cost > player.get("voyage.ticket").toNumber()) throw Refusal{1, "Not enough trade tickets."};
  player.add("voyage.ticket", -cost);
  if (entry["special_type"].toInt() > 0) player.add(entryPath + ".left_num", -count);
  const Value hold = player.get("voyage.hold");
  if (const int held = findIn(hold, goodsId); held >= 0) {
    const std::string path = concat("voyage.hold.", held);
    const int before = hold[held]["num"].toInt();
    const double paid = hold[held]["my_price"].toNumber() * before + cost;
    player.set(path + ".num", before + count);
    player.set(path + ".my_price", static_cast<int>(std::round(paid / (before + count))));
  } else {
    player.append("voyage.hold", Value::object({{"goods_id", goodsId},
                                                {"num", count},
                                                {"my_price", entry["show_price"]},
                                                {"special_type", entry["special_type"]},
                                                {"volume", entry["volume"]}}));
  }
  countTrade(call);
  return Value::object({{"result", tradeResult(player)}});
});

// Takes `count` of the goods out of the hold and gives the entry as it was.
Value unload(Player& player, int goodsId, int count) {
  const Value hold = player.get("voyage.hold");
  const int held = findIn(hold, goodsId);
  if (held < 0 || count < 1 || hold[held]["num"].toInt() < count) throw Refusal{1, "Not that many in the hold."};
  const Value entry = hold[held];
  Value rest = Value::list();
  for (int i = 0; i < static_cast<int>(hold.size()); ++i) {
    Value kept = hold[i];
    if (i == held) kept.set("num", kept["num"].toInt() - count);
    if (kept["num"].toInt() > 0) rest.push(kept);
  }
  player.set("voyage.hold", rest);
  return entry;
}

const Handler kSell("ShippingService.sellGoods", [](Call& call) -> Value {
  Player& player = call.player();
  const int goodsId = call.args[1].toInt(), count = call.args[2].toInt();
  refuseWhileClosed(call);
  const Value entry = player.get(concat(cityPath(player), ".goods.", marketIndex(call, goodsId)));
  unload(player, goodsId, count);
  player.add("voyage.ticket", entry["show_price"].toNumber() * count);
  countTrade(call);
  return Value::object({{"result", tradeResult(player)}});
});

const Handler kBargain("ShippingService.sellBargain", [](Call& call) -> Value {
  Player& player = call.player();
  const int goodsId = call.args[1].toInt(), count = call.args[2].toInt();
  const Value held = unload(player, goodsId, count);
  player.add("voyage.ticket", static_cast<int>(held["my_price"].toNumber() * kBargainShare) * count);
  player.set("voyage.volume", load(player));
  return Value::object({{"result", Value::object({{"left_volume", load(player)}})}});
});

// A fault planted for the driver's fixtures, which the ledger must catch: with VELMORA_PLANT_LEDGER=card-gold a price
// change made with a card takes the gold of one made without it as well, and the dialog says nothing of it.
bool takesGoldBesideTheCard() {
  static const bool planted = std::string_view(std::getenv("VELMORA_PLANT_LEDGER") ?: "") == "card-gold";
  return planted;
}

const Handler kGamble("ShippingService.startGamble", [](Call& call) -> Value {
  Player& player = call.player();
  const std::string entryPath = concat(cityPath(player), ".goods.", marketIndex(call, call.args[1].toInt()));
  if (player.get("voyage.cards").toInt() > 0) {
    player.add("voyage.cards", -1);
    if (takesGoldBesideTheCard()) call.pay("gold", player.get("voyage.card_cost_gold").toNumber());
  } else {
    call.pay("gold", player.get("voyage.card_cost_gold").toNumber());
  }
  const double price = player.get(entryPath + ".show_price").toNumber();
  const double step = std::max(1.0, std::round(price * kPriceStep));
  const int changed = static_cast<int>(call.args[3].toInt() == 2 ? price + step : std::max(1.0, price - step));
  player.set(entryPath + ".show_price", changed);
  player.set(entryPath + ".price", changed);
  return Value::object({{"result", Value::object({{"show_price", changed}, {"price", changed}})}});
});

// The tavern: the port's goods with the wait before each may be shared again, news of one goods from every other
// port, and the wait before the news may be refreshed for free.
constexpr int kShareWait = 300;
constexpr int kFreeRefreshWait = 600;
constexpr std::size_t kNewsShown = 6;  // Two lines of the news grid.

int secondsUntil(Call& call, const Value& at) { return std::max(0, static_cast<int>(at.toNumber() - call.now())); }

// How long ago another port's price was shared: each port's news was shared at a moment of its own, first met a
// while before, and grows older from then on, between visits and across restarts.
int sharedAgo(Call& call, int city) {
  Player& player = call.player();
  const std::string path = concat("voyage.tavern.news_at.", city);
  if (!player.get(path).isNumber()) player.set(path, call.now() - (city * 1237) % 7200);
  return std::max(0, static_cast<int>(call.now() - player.get(path).toNumber()));
}

const Handler kDrunkery("ShippingService.showDrunkery", [](Call& call) -> Value {
  Player& player = call.player();
  const int here = player.get("voyage.to_city_id").toInt();
  Value goods = Value::list();
  for (const Value& entry : player.get(cityPath(player) + ".goods")) {
    const Value until = player.get(concat("voyage.tavern.shared.", here, ".", entry["goods_id"].toInt()));
    goods.push(Value::object({{"goods_id", entry["goods_id"]},
                              {"price", entry["price"]},
                              {"show_price", entry["show_price"]},
                              {"special_type", entry["special_type"]},
                              {"is_share", until.isNull() ? 0 : 1},
                              {"share_left_time", secondsUntil(call, until)}}));
  }
  const std::vector<int> near = player.get(concat("voyage.neighbors.", here)).toInts();
  Value news = Value::list();
  for (int city = 1; city <= 8 && news.size() < kNewsShown; ++city) {
    if (city == here) continue;
    const Value offered = player.get(concat("voyage.market.", city, ".goods"));
    const Value& entry = offered[city % static_cast<int>(std::max<std::size_t>(offered.size(), 1))];
    news.push(Value::object({{"city_id", city},
                             {"goods_id", entry["goods_id"]},
                             {"special_type", entry["special_type"]},
                             {"price", entry["price"]},
                             {"new_price", entry["show_price"]},
                             {"share_time", sharedAgo(call, city)},
                             {"is_neighbor", std::find(near.begin(), near.end(), city) != near.end() ? 1 : 0}}));
  }
  Value hold = Value::list();
  for (const Value& held : player.get("voyage.hold")) hold.push(held);
  return Value::object(
      {{"result", Value::object({{"uid", player.id()},
                                 {"city_id", here},
                                 {"now_time", call.now()},
                                 {"refresh_need_gold", player.get("voyage.tavern.refresh_gold")},
                                 {"refresh_left_time", secondsUntil(call, player.get("voyage.tavern.free_at"))},
                                 {"top_reward_status", player.get("voyage.tavern.top_reward")},
                                 {"city_goods", goods},
                                 {"abroad_goods", news},
                                 {"user_goods", hold}})}});
});

const Handler kShare("ShippingService.shareGoods", [](Call& call) -> Value {
  Player& player = call.player();
  const int goodsId = call.args[1].toInt();
  marketIndex(call, goodsId);
  const std::string path = concat("voyage.tavern.shared.", player.get("voyage.to_city_id").toInt(), ".", goodsId);
  if (secondsUntil(call, player.get(path)) > 0) throw Refusal{1, "Shared a moment ago."};
  player.set(path, call.now() + kShareWait);
  player.add("user_info.silver", 500);
  const Value drop = Value::list({Value::object({{"type", "user"}, {"id", 1}, {"num", 500}})});
  return Value::object({{"result", Value::object({{"drop", drop}, {"share_left_time", kShareWait}})}});
});

const Handler kRefresh("ShippingService.refreshShareInfo", [](Call& call) -> Value {
  Player& player = call.player();
  if (call.args[1].toInt() == 2) {
    call.pay("gold", player.get("voyage.tavern.refresh_gold").toNumber());
  } else {
    if (secondsUntil(call, player.get("voyage.tavern.free_at")) > 0) throw Refusal{1, "Not yet."};
    player.set("voyage.tavern.free_at", call.now() + kFreeRefreshWait);
  }
  return Value::object({{"result", Value::object({{"gold", player.get("user_info.gold")}})}});
});

}  // namespace
}  // namespace standin

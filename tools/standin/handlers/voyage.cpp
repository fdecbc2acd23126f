// The sea trade keeps the voyage in "voyage": the port or the destination, the tokens and the hold, the escort. A
// departure to a neighbouring port puts the ship at sea with the events that the port's route brings; once the voyage's
// time has run, the next state answer finds the ship in the destination's port and gives the voyage's award. Routes
// join cities as the sea map draws them.
#include <algorithm>
#include <cmath>

#include "standin/Drops.h"
#include "standin/Handler.h"
#include "standin/TradePeriod.h"

namespace standin {
namespace {

constexpr int kTokenCost = 2;
constexpr int kSilverPerVoyage = 800;
constexpr int kDaySeconds = 86400;

constexpr std::pair<int, int> kRoutes[] = {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 8}, {6, 8}, {1, 3}};

bool neighbours(int a, int b) {
  return std::any_of(std::begin(kRoutes), std::end(kRoutes), [a, b](const auto& route) {
    return (route.first == a && route.second == b) || (route.first == b && route.second == a);
  });
}

// What a route meets, by its destination: the port of fog is 3.
Value eventsTo(int city) {
  const auto event = [](const char* text, int kind) { return Value::list({text, kind}); };
  switch (city) {
    case 3: return Value::list({event("A bank of <font color='#E60000'>fog</font> rolls in. Take the helm!", 2)});
    case 2:
      return Value::list({event("Reefs off the cape. The helmsman keeps her clear.", 1),
                          event("A green island passes to starboard.", 3)});
    case 4:
      return Value::list(
          {event("<font color='#E60000'>Pirates</font> in the offing! They turn away from your flag.", 4),
           event("Reefs under the surface scrape the keel.", 1),
           event("A wreck drifts by; the crew fish out a crate.", 5)});
    default: return Value::list({event("Fair winds all the way.", 3)});
  }
}

// A voyage lasts as long as the sailing scene takes to play its events, so that the ship is in port when the scene
// arrives and asks for the state, and the voyage's award is given then.
int voyageSeconds(const Value& events) {
  if (events.size() <= 1) return 4;
  return events.size() == 2 ? 7 : 10;
}

// What a city's card on the chart lists: the goods its market trades, each as that market holds it, so that the card
// names nothing the player then fails to find there.
Value goodsOf(const Player& player, int city) {
  const Value market = player.get(concat("voyage.market.", city, ".goods"));
  Value goods = Value::list();
  for (size_t i = 0; i < market.size(); ++i) {
    goods.push(Value::object(
        {{"goods_id", market[i]["goods_id"].toInt()}, {"special_type", market[i]["special_type"].toInt()}}));
  }
  return goods;
}

int protectionLeft(Call& call) {
  return std::max(0, static_cast<int>(call.player().get("voyage.protect_until").toNumber() - call.now()));
}

// In port the state's time left is the trade period's, which runs on the server's clock; at sea, the voyage's.
const Handler kState("ShippingService.showShipping", [](Call& call) {
  Player& player = call.player();
  if (player.get("voyage.ship_status").toInt() != 1) {
    const int left = static_cast<int>(player.get("voyage.arrive_at").toNumber() - call.now());
    if (left <= 0) {
      player.set("voyage.ship_status", 1);
      // The voyage's award is the player's as the ship arrives, when the sailing scene tells it.
      drops::move(call, player.get("voyage.arrival_drop"));
      player.erase("voyage.arrival_drop");
    } else {
      player.set("voyage.left_time", left);
    }
  }
  if (player.get("voyage.ship_status").toInt() == 1) player.set("voyage.left_time", trade::periodLeft(call));
  return call.data();
});

const Handler kCity("ShippingService.showShippingCtiy", [](Call& call) {
  const int city = call.args[1].toInt();
  const int here = call.player().get("voyage.to_city_id").toInt();
  return Value::object({{"result", Value::object({{"uid", call.player().id()},
                                                  {"is_neighbor", neighbours(here, city) ? 1 : 0},
                                                  {"cost_token", kTokenCost},
                                                  {"cost_silver", kSilverPerVoyage},
                                                  {"goods_info", goodsOf(call.player(), city)},
                                                  {"to_city", city}})}});
});

const Handler kDepart("ShippingService.startSeaway", [](Call& call) {
  Player& player = call.player();
  const int city = call.args[1].toInt();
  const int here = player.get("voyage.to_city_id").toInt();
  if (!neighbours(here, city)) throw Refusal{1, "That port is not a neighbour of this one."};
  if (player.get("voyage.token").toInt() < kTokenCost) throw Refusal{1, "Not enough voyage tokens."};
  const double silver = call.pay("silver", kSilverPerVoyage);
  const double tokens = player.add("voyage.token", -kTokenCost);
  const Value events = eventsTo(city);
  player.set("voyage.ship_status", 2);
  player.set("voyage.from_city_id", here);
  player.set("voyage.to_city_id", city);
  player.set("voyage.arrive_at", call.now() + voyageSeconds(events));
  Value log = Value::object({{"from_city", here}, {"to_city", city}, {"event", Value::list()}});
  Value lines = Value::list();
  for (const Value& event : events) lines.push(event[0]);
  log.set("event", lines);
  player.set("voyage.log", log);
  // On the fog road the helm decides the port, and the voyage ends without its award: it brings none.
  const bool foggy = std::ranges::any_of(events.toList(), [](const Value& event) { return event[1].toInt() == 2; });
  const Value award = foggy ? Value::list() : player.get("voyage.voyage_drop");
  player.set("voyage.arrival_drop", award);
  return Value::object({{"result", Value::object({{"user_silver", silver},
                                                  {"user_token", tokens},
                                                  {"left_time", voyageSeconds(events)},
                                                  {"to_city", events[0][1].toInt() == 2 ? here : city},
                                                  {"event_info", events},
                                                  {"other_ship", player.get("voyage.other_ship")},
                                                  {"drop", award}})}});
});

// A won helm: the ship reaches the chosen port.
const Handler kHelm("ShippingService.seawayQte", [](Call& call) {
  Player& player = call.player();
  player.set("voyage.to_city_id", call.args[1].toInt());
  const int left = std::max(0, static_cast<int>(player.get("voyage.arrive_at").toNumber() - call.now()));
  return Value::object({{"result", Value::object({{"left_time", left}})}});
});

const Handler kStation("ShippingService.showStation", [](Call& call) {
  Player& player = call.player();
  return Value::object(
      {{"result",
        Value::object({{"other_ship", player.get("voyage.other_ship")},
                       {"protect_left_time", protectionLeft(call)},
                       {"protect_gold", Value::list({Value::list({1, 50, player.get("voyage.convoy_blue")}),
                                                     Value::list({2, 280, player.get("voyage.convoy_purple")})})}})}});
});

const Handler kProtect("ShippingService.buyProtect", [](Call& call) {
  Player& player = call.player();
  const int grade = call.args[1].toInt();
  const std::string tokens = grade == 1 ? "voyage.convoy_blue" : "voyage.convoy_purple";
  int costType = 1;
  if (player.get(tokens).toInt() > 0) {
    player.add(tokens, -1);
  } else {
    call.pay("gold", grade == 1 ? 50 : 280);
    costType = 2;
  }
  player.set("voyage.protect_until", call.now() + (grade == 1 ? 1 : 7) * kDaySeconds);
  return Value::object(
      {{"result", Value::object({{"cost_type", costType}, {"gold_balance", player.get("user_info.gold")}})}});
});

const Handler kTrader("ShippingService.showTraderInfo", [](Call& call) {
  Player& player = call.player();
  const int uid = call.args[0].toInt();
  Value trader = Value::object({{"zm_name", player.get("user_info.zm_name")},
                                {"level", player.get("user_info.level")},
                                {"sd_level", player.get("voyage.shipping_level")},
                                {"ticket", player.get("voyage.ticket")},
                                {"ship_level", player.get("voyage.ship_level")},
                                {"volume", player.get("voyage.volume")},
                                {"max_volume", 130},
                                {"main_goods", Value::list()}});
  for (const Value& ship : player.get("voyage.other_ship")) {
    if (ship["uid"].toInt() != uid) continue;
    trader = Value::object({{"zm_name", ship["zm_name"]},
                            {"level", ship["level"]},
                            {"sd_level", ship["sd_level"]},
                            {"ticket", ship["ticket"]},
                            {"ship_level", ship["ship_level"]},
                            {"volume", ship["volume"]},
                            {"max_volume", ship["max_volume"]},
                            {"main_goods", ship["main_goods"]}});
  }
  return Value::object({{"result", trader}});
});

}  // namespace
}  // namespace standin

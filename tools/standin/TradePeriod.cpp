#include "standin/TradePeriod.h"

#include <algorithm>
#include <cmath>

#include "platform/data/Strings.h"
#include "standin/Handler.h"

namespace standin::trade {
namespace {

constexpr double kPriceStep = 0.1;  // Of a goods' price: how far a new period moves it.

// Each port's prices move with the period: up, down or back, by the goods and the period's number.
void movePrices(Player& player, long long period) {
  for (const auto& [city, market] : player.get("voyage.market").entries()) {
    const Value goods = market["goods"];
    for (int i = 0; i < static_cast<int>(goods.size()); ++i) {
      const double price = goods[i]["price"].toNumber();
      const long long turn = (period + goods[i]["goods_id"].toInt()) % 3 - 1;
      const double moved = std::max(1.0, std::round(price * (1 + kPriceStep * static_cast<double>(turn))));
      player.set(concat("voyage.market.", city, ".goods.", i, ".show_price"), moved);
    }
  }
}

}  // namespace

int periodLeft(Call& call) {
  Player& player = call.player();
  const double length = std::max(1.0, player.get("voyage.port_time").toNumber());
  double ends = player.get("voyage.period_ends").toNumber();
  // The first look begins the period that the state holds the time left of.
  if (ends <= 0) ends = call.now() + std::max(0.0, player.get("voyage.left_time").toNumber());
  if (call.now() >= ends) {
    const double passed = std::floor((call.now() - ends) / length) + 1;
    ends += passed * length;
    player.set("voyage.trading_num", 0);
    player.set("voyage.can_trading", 1);
    movePrices(player, std::llround(ends / length));
  }
  player.set("voyage.period_ends", ends);
  return static_cast<int>(std::ceil(ends - call.now()));
}

void countTrade(Call& call) {
  Player& player = call.player();
  if (player.add("voyage.trading_num", 1) >= kTradesPerPeriod) player.set("voyage.can_trading", 0);
}

}  // namespace standin::trade

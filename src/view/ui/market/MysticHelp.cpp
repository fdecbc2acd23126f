/*
 * Draws the help picture and, beside each token's icon, a figure from the market's current list.
 * The figures are read once, while the panel is built, so later changes to the list don't show;
 * without a list both are 0.
 */
#include "view/ui/market/MysticHelp.h"

#include "platform/data/Strings.h"
#include "view/ui/market/MarketUI.h"

namespace {

constexpr uint32_t kFigureColor = 0xE60000;
constexpr Point kPicture{40, 70};
constexpr Point kCharge{624, 214};
constexpr Point kCost{624, 272};
constexpr double kFigureGap = 52;

}  // namespace

MysticHelp::MysticHelp(MarketUI& market) : RSprite(true) {
  addImage(kPicture, "assets/images/ui/market/help_2.png");
  const auto& list = market.marketProxy.marketList;
  const int charge = list ? list->mystic_trader.charge_gold : 0;
  const int cost = list ? list->mystic_trader.cost_gold : 0;
  addImage(kCharge, "assets/images/img/coin_charge.png");
  // The figure's place is derived from its icon's: 624 + 52 across and 214 + 6 down give {676,
  // 220}.
  addLabel({kCharge.x + kFigureGap, kCharge.y + 6}, concat(charge), {.color = kFigureColor, .size = 24});
  addImage(kCost, "assets/images/img/coin_cost.png");
  addLabel({kCost.x + kFigureGap, kCost.y + 6}, concat(cost), {.color = kFigureColor, .size = 24});
}

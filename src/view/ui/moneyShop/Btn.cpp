#include "view/ui/moneyShop/Btn.h"

#include "core/ConfigManager.h"
#include "core/Editions.h"
#include "core/Lan.h"
#include "core/rtools/Format.h"
#include "platform/data/Strings.h"
#include "ui/base/RFilter.h"
#include "ui/button/PBmpButton.h"
#include "ui/digits/CBmpNumLoad.h"
#include "ui/sheet/CBigImages.h"

namespace moneyShop {
namespace {

constexpr int kWanText = 1164;
constexpr double kWanFrom = 10000;
constexpr double kGap = 4;
constexpr double kAmountY = 18;
constexpr double kAmountMargin = 12;  // Within the button's rim.

}  // namespace

std::pair<std::string, bool> Btn::digitsOf(double silver, const std::string& written, const std::string& unit) {
  std::u32string text = toCodePoints(written);
  if (!text.empty() && fromCodePoint(text.back()) == unit) {
    text.pop_back();
    return {fromCodePoints(text), true};
  }
  return {concat(static_cast<int64_t>(silver)), false};
}

Btn::Btn(Arg<CBigImages> sheet, double silver, Action onTap) : RSprite(true) {
  button = add<PBmpButton>(sheet, "btn_", std::move(onTap));
  const std::string written = RTools::numToWan(silver, kWanFrom);
  // Counted in thousands, the digits draw the unit's letter and the point themselves ("25K", "1.5M").
  const auto [digits, wan] =
      RTools::thousandWords().empty() ? digitsOf(silver, written, Lan::t(kWanText)) : std::pair(written, false);
  const auto amount = add<RSprite>();
  amount->setMouseEvent(false);
  const auto number = amount->add<CBmpNumLoad>(digits, 0);
  // The unit follows the digits as it follows a number written out ("25W"), as the balances above show theirs.
  double x = number->width();
  if (wan) x = amount->addPicture({x, 0}, sheet, "wan")->bounds().right();
  x += kGap;
  if (ConfigManager::areaLan != kAreaVietnam) amount->addPicture({x, 0}, sheet, "silverTxt");
  // A full amount, drawn where the unit word has no picture, is set smaller to keep within the button.
  const double room = button->width() - 2 * kAmountMargin;
  const double natural = amount->height();
  if (amount->width() > room) amount->setScale(room / amount->width());
  amount->setPosition((button->width() - amount->width()) / 2, kAmountY + (natural - amount->height()) / 2);
}

void Btn::setEnabled(bool enabled) {
  setMouseEvent(enabled, InputOff::kGreyed);
  enabled ? clearFilters() : setFilter(RFilter::COLOR_MATRIX_BW);
}

}  // namespace moneyShop

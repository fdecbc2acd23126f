/*
 * Formats support bonuses as signed red percentages and adds up their parts. effectLine turns
 * fractions into percentages for line, which has value format each number.
 */
#include "view/scene/fwqWarScene/SupportBonus.h"

#include <cmath>

#include "core/Lan.h"
#include "core/rtools/Html.h"
#include "model/tb/activity/SupportEffect.h"
#include "platform/data/Numbers.h"
#include "platform/data/Strings.h"

namespace SupportBonus {

namespace {

constexpr char kRed[] = "#e60000";

}  // namespace

std::string value(double percent, bool add, int decimals) {
  // A negative number brings its own minus, so -2.5 gives -2.5% whatever `add` says. 2.5 becomes
  // +2.5% or -2.5% by `add`. The added sign stands outside the red text.
  const std::string sign = percent < 0 ? "" : add ? "+" : "-";
  return sign + RTools::textAddColor(formatFixed(percent, decimals) + "%", kRed);
}

std::string line(int textId, double basePercent, double formationPercent, bool add, int baseDecimals,
                 int formationDecimals) {
  return Lan::t(textId, value(basePercent, add, baseDecimals), value(formationPercent, add, formationDecimals));
}

std::string effectLine(int textId, const SupportEffect& effect, bool add, int formationDecimals) {
  return line(textId, effect.base_effect * 100, effect.formation_effect * 100, add, 2, formationDecimals);
}

std::pair<int, int> totals(const SupportEffect& gold, const SupportEffect& flowers, const SupportEffect& eggs) {
  // Cutting to whole percent after each step is part of the result: 0.015 from gold and 0.015 from
  // flowers give 1, then 2.5 cut to 2, not 3. Eggs are subtracted.
  const auto sum = [](double goldPart, double flowerPart, double eggPart) {
    double total = std::trunc(goldPart * 100);
    total = std::trunc(total + flowerPart * 100);
    total = std::trunc(total - eggPart * 100);
    return static_cast<int>(total);
  };
  return {sum(gold.base_effect, flowers.base_effect, eggs.base_effect),
          sum(gold.formation_effect, flowers.formation_effect, eggs.formation_effect)};
}

std::string red(double number) { return RTools::textAddColor(formatNumber(number), kRed); }

}  // namespace SupportBonus

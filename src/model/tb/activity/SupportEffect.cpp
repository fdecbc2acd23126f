/*
 * Reads the two bonus fractions shared by the support records and words them as one line. Whether
 * a row was given is kept in hasData, so that no row and a row of zero bonuses get different
 * texts.
 */
#include "model/tb/activity/SupportEffect.h"

#include "core/Lan.h"

namespace {

constexpr uint32_t kBaseStatsText = 90004;
constexpr uint32_t kFormationText = 90005;
constexpr uint32_t kNoFurtherBonusText = 90007;
constexpr uint32_t kNoBonusText = 90014;

}  // namespace

SupportEffect::SupportEffect(const Value& row) : hasData(!row.isNull()) {
  copyColumns(row, CopyRule::Direct, {{"base_effect", base_effect}, {"formation_effect", formation_effect}});
}

std::string SupportEffect::getMsg(bool add) const {
  if (!hasData) return Lan::t(kNoFurtherBonusText);
  if (base_effect == 0 && formation_effect == 0) return Lan::t(kNoBonusText);
  // The sign comes from `add`, not from the number: 0.05 reads "+5.00%" when adding and "-5.00%"
  // when weakening.
  const auto percent = [add](double fraction) { return concat(add ? "+" : "-", formatFixed(fraction * 100, 2), "%"); };
  return concat(Lan::t(kBaseStatsText), percent(base_effect), "  ", Lan::t(kFormationText), percent(formation_effect));
}

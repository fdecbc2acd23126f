/*
 * Stacks the title and three labels of a skill's attributes, then places the values in a column
 * beside them.
 */
#include "ui/tips/skill/TipsSkillAttr.h"

#include <algorithm>

#include "core/Lan.h"
#include "model/rtools/Lookups.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/tips/skill/SkillTipParts.h"

using namespace SkillTipParts;

namespace {

constexpr Size kEnergyLine{10, 30};
constexpr double kEnergyY = 3, kEnergyBelowLabelTop = 5;

}  // namespace

void TipsSkillAttr::fill(const Ref<SkillTb>& skill) {
  const auto stackLabel = [this](uint32_t text) { return stackTight(TipsElementsTools::getTitleTxt(Lan::t(text))); };
  stackLabel(kAttributesTitle);
  const auto level = stackLabel(kLevelLabel);
  const auto energy = stackLabel(kEnergyLabel);
  // Must come between the two labels: in a narrow column it keeps a line free under the energy
  // label for the icons.
  const auto energyLine = isNarrow() ? stackHolder(kEnergyLine) : nullptr;
  const auto elements = stackLabel(kElementsLabel);

  // Labels 50, 70 and 60 wide give a value column at x 90.
  const double x = std::max({level->textWidth(), energy->textWidth(), elements->textWidth()}) + kLabelGap;
  // A longer level is set smaller to end at the column's edge, as in a narrow column beside long labels.
  addLabel({x, level->y()}, levelText(*skill), {.color = RTipsData::COLOR_TXT_WHITE, .width = columnWidth() - x});
  const Point energyAt = energyLine ? energyLine->position() : Point(x, energy->y() + kEnergyBelowLabelTop);
  // Beside the label the icons sit 8 below its top; on a line of their own, 3 below the holder's.
  addChild(makeEnergyIcons(*skill), energyAt + Point(0, kEnergyY));
  addAt<CBmpNumEasy>({x, elements->y()}, RTools::getSkillWuxing(skill->colors));
}

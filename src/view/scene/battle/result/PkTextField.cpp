/*
 * Rounds one figure to the nearest whole, halves upward, and colours it by comparing the unrounded
 * values, so two figures that read alike can still differ in colour. Equal values take the green.
 */
#include "view/scene/battle/result/PkTextField.h"

#include <cmath>

#include "core/ColorManager.h"
#include "core/rtools/Format.h"
#include "core/rtools/Html.h"
#include "ui/text/RTextField.h"

namespace {

constexpr double kSize = 22;
constexpr const char* kAtLeastColor = ColorManager::HTML_COLOR_GREEN;
constexpr const char* kLessColor = ColorManager::HTML_COLOR_RED;

}  // namespace

PkTextField::PkTextField(double value, double opponentValue) : TextField(RTextField::getFormat(kSize)) {
  setAutoSize(AutoSize::Left);
  setMouseEnabled(false);
  setHtml(RTools::textAddColor(RTools::numToWan(std::floor(value + 0.5)),
                               value < opponentValue ? kLessColor : kAtLeastColor));
}

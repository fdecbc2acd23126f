#include "view/scene/battle/result/PkTextField.h"

#include <cmath>

#include "core/rtools/Format.h"
#include "core/rtools/Html.h"
#include "ui/text/RTextField.h"
#include "core/ColorManager.h"

namespace {

constexpr double kSize = 22;
constexpr char kAtLeastColor[] = ColorManager::HTML_COLOR_GREEN, kLessColor[] = ColorManager::HTML_COLOR_RED;

}  // namespace

PkTextField::PkTextField(double value, double opponentValue) : TextField(RTextField::getFormat(kSize)) {
  setAutoSize(AutoSize::Left);
  setMouseEnabled(false);
  setHtml(RTools::textAddColor(RTools::numToWan(std::floor(value + 0.5)),
                               value < opponentValue ? kLessColor : kAtLeastColor));
}

#include "ui/tips/item/TipsMatterXilianAttr.h"

#include <algorithm>

#include "core/Lan.h"
#include "core/rtools/Colors.h"
#include "model/rtools/Lookups.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/item/XilianTb.h"

namespace {

constexpr uint32_t kTitle = 15032, kStars = 15033, kOverCapNote = 15042;
constexpr double kRightMargin = 80, kMarginAfterBrackets = 20;
constexpr int kWidestStar = 16;

std::string bracketedStars(int star) { return concat("(", Lan::t(kStars, star), ")"); }

Ref<XilianTb> oneStarLower(const Ref<XilianTb>& wash) {
  const auto lower =
      queryFirstTb<XilianTb>("SELECT * FROM t_system_matter_xilian WHERE need_level = ? AND star = ? AND attr = ?",
                             {wash->need_level, wash->star - 1, wash->attr});
  return lower ? lower : wash;
}

}  // namespace

void TipsMatterXilianAttr::fill(const Ref<MatterTb>& item) {
  const auto& washes = item->xilianList();
  if (!item->isEquip() || washes.empty()) return;
  stackLine();
  stackTitle(Lan::t(kTitle));

  const auto isOverCap = [cap = RTools::getEquipMaxStar(item->colors)](const auto& wash) { return wash->star > cap; };
  double starsRight = columnWidth() - kRightMargin;
  if (std::any_of(washes.begin(), washes.end(), isOverCap)) {
    stackText(Lan::t(kOverCapNote));
    starsRight = columnWidth() - kMarginAfterBrackets - RTextField::label({}, bracketedStars(kWidestStar))->textWidth();
  }

  for (const auto& wash : washes) {
    const auto shown = isOverCap(wash) ? oneStarLower(wash) : wash;
    const uint32_t color = RTools::getTipsTFColor(shown->colors);
    const double y = stackText(concat(shown->attrName(), "：", shown->add_value), color)->y();
    const auto stars = addLabel({0, y}, Lan::t(kStars, shown->star), {.color = color});
    stars->setX(starsRight - stars->textWidth());
    if (isOverCap(wash)) addLabel({starsRight, y}, bracketedStars(wash->star), {.color = RTipsData::COLOR_TXT_WHITE});
  }
}

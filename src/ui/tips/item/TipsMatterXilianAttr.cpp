/*
 * Lists the wash attributes of equipment, with the text on the left and the stars aligned at a
 * common right edge. If one passes the star cap, that edge is recomputed to leave room for its
 * real count in brackets, and a note is added above the list. The cap depends on the item's
 * colour.
 */
#include "ui/tips/item/TipsMatterXilianAttr.h"

#include <algorithm>

#include "core/Lan.h"
#include "core/rtools/Colors.h"
#include "model/rtools/Lookups.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/item/XilianTb.h"

namespace {

constexpr uint32_t kTitle = 15032, kStars = 15033, kOverCapNote = 15042;
constexpr double kRightMargin = 80, kMarginAfterBrackets = 20, kStarsGap = 8;
constexpr int kWidestStar = 16;

std::string bracketedStars(int star) { return concat("(", Lan::t(kStars, star), ")"); }

// With a cap of 10, an 11-star attribute is shown by the 10-star row of the same level and
// attribute; if the table has none, it stays as it is.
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
    // Measured for 16 stars, so that the brackets line up whatever each row's own count.
    starsRight = columnWidth() - kMarginAfterBrackets - RTextField::label({}, bracketedStars(kWidestStar))->textWidth();
  }

  for (const auto& wash : washes) {
    const auto shown = isOverCap(wash) ? oneStarLower(wash) : wash;
    const uint32_t color = RTools::getTipsTFColor(shown->colors);
    // A longer attribute is set smaller to end short of its stars.
    const auto stars = RTextField::label({}, Lan::t(kStars, shown->star), {.color = color});
    // With the edge at 300 and stars 40 wide, they start at 260 and the text gets 252.
    const double starsLeft = starsRight - stars->textWidth();
    const double y = stack(RTextField::label({}, concat(shown->attrName(), "：", shown->add_value),
                                             {.color = color, .width = starsLeft - kStarsGap}))
                         ->y();
    addChild(stars, {starsLeft, y});
    if (isOverCap(wash)) addLabel({starsRight, y}, bracketedStars(wash->star), {.color = RTipsData::COLOR_TXT_WHITE});
  }
}

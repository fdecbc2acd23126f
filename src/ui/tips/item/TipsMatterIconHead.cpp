/*
 * Lays out the icon with the name beside it and, for equipment, the combat power on a second line.
 */
#include "ui/tips/item/TipsMatterIconHead.h"

#include "core/Lan.h"
#include "core/rtools/Colors.h"
#include "core/rtools/Html.h"
#include "model/rtools/Power.h"
#include "ui/icon/ItemMatterBox.h"

namespace {

constexpr uint32_t kCombatPower = 15031;
constexpr double kGap = 10;

}  // namespace

void TipsMatterIconHead::fill(const Ref<MatterTb>& item) {
  stack(make<ItemMatterBox>(item->icon_url(), 0, 0, kIconSizeClass));
  // A duan of 1 or less adds nothing to the name; 3 adds +3 in yellow.
  const std::string grade =
      item->duan > 1 ? RTools::textAddColor(concat("  +", item->duan), RTipsData::COLOR_HTML_YELLOW) : "";
  addLabel(kBesideIcon, item->name() + grade,
           {.color = RTools::getTipsTFColor(item->colors), .width = columnWidth() - kBesideIcon.x - kCloseButtonRoom});
  if (!item->isEquip()) return;

  const LabelStyle blue{.color = RTipsData::COLOR_TXT_BLUE};
  const auto label = addLabel(kSecondLineBesideIcon, Lan::t(kCombatPower), blue);
  // The figure starts where the translated label ends: a label 60 wide puts it 70 to the right.
  addLabel(kSecondLineBesideIcon + Point(label->textWidth() + kGap, 0), concat(RTools::getEquipZhanli(item)), blue);
}

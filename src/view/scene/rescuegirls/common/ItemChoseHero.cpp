/*
 * Rebuilds the whole row from its disciple on each render, with the background and the power label
 * cut from the sheet that DrunkeryScene holds.
 */
#include "view/scene/rescuegirls/common/ItemChoseHero.h"

#include "core/rtools/Colors.h"
#include "core/rtools/Format.h"
#include "core/rtools/Html.h"
#include "ui/icon/head/NpcColorHead.h"
#include "view/scene/rescuegirls/drunkery/DrunkeryScene.h"

namespace rescuegirls {
namespace {

constexpr double kHeadScale = 0.8;
constexpr Point kHead{14, 14}, kName{150, 28}, kPowerLabel{150, 80}, kPower{240, 80};

}  // namespace

void ItemChoseHero::render() {
  // Clearing comes before the check, so a row that has lost its disciple ends up blank and a
  // reused one keeps nothing of the last.
  disposeChildren();
  if (isNull() || !data()) return;
  const VoNpc& disciple = *data();
  const auto sheet = DrunkeryScene::getInstance().bigImages;
  addPicture({}, sheet, "row_bg");
  const auto head = addAt<NpcColorHead>(kHead);
  head->setScale(kHeadScale);
  head->updateColor(disciple.colors);
  head->updateStar(disciple.rate);
  head->updateLevel(disciple.level);
  head->updateIconURL(disciple.iconURL());
  // The name takes its colour from the same value as the head above.
  addLabel(kName, RTools::plainInColor(disciple.user_npc_name, RTools::getHTMLColor(disciple.colors)),
           {.size = 26, .bold = true});
  addPicture(kPowerLabel, sheet, "label_power");
  addLabel(kPower, RTools::numToWanYi(disciple.power), {.color = 0xFF6204, .size = 24, .bold = true});
}

}  // namespace rescuegirls

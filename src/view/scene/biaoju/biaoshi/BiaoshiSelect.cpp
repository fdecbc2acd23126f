/*
 * Draws a guard's head and name on a two-state button of the list of guards. The constructor sets
 * the button pictures from the shared sheet, and update() adds the head and the name on top, so
 * the list calls it once for each button.
 */
#include "view/scene/biaoju/biaoshi/BiaoshiSelect.h"

#include "core/ConfigManager.h"
#include "core/rtools/Colors.h"
#include "model/tb/hero/NPCTb.h"
#include "ui/icon/head/NpcColorHead.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/biaoju/InfoBiaojuNpc.h"

namespace biaoju {
namespace {

constexpr Point kHeadAt{14, 14};
constexpr double kHeadScale = 0.8;
constexpr Point kNameAt{120, 50};
constexpr double kNameWrapVietnam = 140;
constexpr double kNameMiddle = 62;

}  // namespace

BiaoshiSelect::BiaoshiSelect(Arg<CBigImages> sheet, int type, double x, double y, ClickHandler onClick)
    : RButton(x, y, std::move(onClick)), type_(type) {
  Ref<CBigImages> pictures = sheet.get();
  updateBitmapData(pictures->getBitmapData("biaoshi/btn_select_1"), pictures->getBitmapData("biaoshi/btn_select_2"));
}

void BiaoshiSelect::update(const InfoBiaojuNpc& guard) {
  // The lowest grade is drawn in the colours of grade 0.
  const int color = guard.color == 1 ? 0 : guard.color;
  const auto head = addAt<NpcColorHead>(kHeadAt);
  head->setScale(kHeadScale);
  head->updateColor(color);
  // A guard without a fighter row keeps his coloured head, but no icon is set on it.
  if (guard.npcTb) head->updateIconID(guard.npcTb->icon_id);
  const bool vietnam = ConfigManager::areaLan == kAreaVietnam;
  const auto name = addLabel(
      kNameAt, "",
      {.color = RTools::getTFColor(color), .size = 24, .width = vietnam ? kNameWrapVietnam : 180, .wrap = vietnam});
  // The text goes in after width and wrapping are set, because the height read next depends on its
  // lines: a name 30 high gets y = 62 - 15 = 47.
  name->setText(guard.name);
  // Centred on the head's middle, in one line or two.
  name->setY(std::floor(kNameMiddle - name->height() / 2));
}

}  // namespace biaoju

/*
 * Builds a stage's card in its constructor, from the stage's status and its boss's table row. The
 * status picks the background, the mask over the bust and the name's colour, and only an open card
 * answers a press. Everything is stacked in the order of adding, so background, press overlay,
 * portrait and stamp have to be added in that order.
 */
#include "view/ui/newChuangDang/HeroItem.h"

#include "core/ColorManager.h"
#include "core/GameManager.h"
#include "core/rtools/Colors.h"
#include "core/scene/Screens.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/story/NPCTaskTb.h"
#include "platform/display/Bitmap.h"
#include "ui/base/RFilter.h"
#include "ui/icon/head/RoundBust.h"
#include "ui/scroll/CardPress.h"

namespace {

constexpr Point kCardOffset{30, 30};
constexpr Point kStampAt{10, 40};
constexpr Point kFrameCenter{118, 95};
constexpr Point kBustAt{25, -20};
constexpr double kBustScale = 0.5;
constexpr double kNameY = 130;
constexpr uint32_t kDefeatedColor = ColorManager::TXT_COLOR_WHITE;

}  // namespace

HeroItem::HeroItem(CBigImages& sheet, double x, const HeroData& data) : RSprite(true) {
  setPosition(kCardOffset + Point(x, 0));
  setMouseChildren(false, InputOff::kShowOnly);
  const bool isOpen = data.status == HeroData::kOpen;
  const bool isDefeated = data.status == HeroData::kDefeated;
  const auto background = addPicture({}, sheet,
                                     isOpen       ? "bg_heroNoKilled"
                                     : isDefeated ? "bg_heroKilled2"
                                                  : "hero_locked");
  if (isOpen) {
    const auto overlay = addPicture({}, sheet, "btn_over");
    overlay->setVisible(false);
    bindCardPress(
        *this, [overlay](bool pressed) { overlay->setVisible(pressed); }, Screens::opener(GameManager::MAINLINE),
        Axis::horizontal());
  }
  // The background's width is handed on so that the name is centred on the card, whichever picture
  // was chosen.
  addPortrait(sheet, data, background->width());
  // Added to the card and not to the portrait, so the stamp keeps its colours when the portrait
  // turns grey.
  if (isDefeated) addPicture(kStampAt, sheet, "killed_txt");
}

void HeroItem::addPortrait(CBigImages& sheet, const HeroData& data, double width) {
  const bool isDefeated = data.status == HeroData::kDefeated;
  const auto boss = getTb<NPCTaskTb>(data.npc_task_id);
  const auto portrait = add<RSprite>();
  // The bust goes in before the masks, which have to lie over it.
  if (boss) portrait->add<RoundBust>(kFrameCenter, kBustAt, kBustScale)->setIcon(boss->icon_id);
  if (data.status == HeroData::kOpen) portrait->addPicture({}, sheet, "mask_heroNoKilled");
  if (isDefeated) {
    portrait->addPicture({}, sheet, "mask_heroKilled");
    // Set on the whole portrait, so it also covers the name added below.
    portrait->setFilter(RFilter::COLOR_MATRIX_BW);
  }
  // Without a table row the card keeps its background and mask, but has neither bust nor name.
  if (!boss) return;
  portrait->addLabel({0, kNameY}, boss->name(),
                     {.color = isDefeated ? kDefeatedColor : RTools::getTipsTFColor(boss->color),
                      .bold = true,
                      .width = width,
                      .align = TextAlign::Center,
                      .outline = RFilter::BORDER_BLACK_BOLD});
}

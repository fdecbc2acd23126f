/*
 * Builds one stage's icon in its constructor from frame, head and highlight, added in that order
 * so that later pictures lie on top. A missing table row leaves out just the part it feeds, the
 * head or the card.
 */
#include "view/scene/story/stage/MainLineNpcIconBox.h"

#include "model/story/InfoGuanqiaNpcData.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/hero/NPCTb.h"
#include "model/tb/story/NPCTaskTb.h"
#include "platform/data/Strings.h"
#include "platform/display/InputEvents.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/base/RFilter.h"
#include "ui/loaders/CImageCache.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/story/stage/NpcInfoPanel.h"

namespace {

constexpr double kGroupScale = 1.2;
constexpr int kGroupRise = 12;
constexpr double kHeadScale = 0.45;
constexpr Point kHeadAt{7, 7};

void showCard(CBigImages& sheet, int npcID) {
  const auto enemy = getTb<NPCTb>(npcID);
  if (!enemy) return;
  PAlertPanel::showSimplePanel("mainLine_npc", make<NpcInfoPanel>(sheet, *enemy), NpcInfoPanel::kWidth,
                               NpcInfoPanel::kHeight, {}, "", true);
}

}  // namespace

MainLineNpcIconBox::MainLineNpcIconBox(Ref<CBigImages> sheet, const InfoGuanqiaNpcData& stage, Point position,
                                       bool isSelected)
    : RSprite(true) {
  setPosition(position);
  if (stage.groupType > 0) {
    // The scale applies to the head too, which ends at 0.45 * 1.2 = 0.54 of its picture's size.
    setScale(kGroupScale);
    moveBy(0, -kGroupRise);
  }
  addPicture({}, sheet, "img_iconBg");
  if (const auto row = getTb<NPCTaskTb>(stage.sysQuanqiaID)) {
    addAt<CImageCache>(kHeadAt, concat("assets/images/icon/npc_icons/", row->icon_id, ".png"))->setScale(kHeadScale);
  }
  // Passed wins over selected: such a stage turns grey and gets no highlight.
  if (stage.isPassed) {
    setFilter(RFilter::COLOR_MATRIX_BW);
  } else if (isSelected) {
    addPicture({}, sheet, "img_iconBglight");
  }
  // Captures the ID by value, as the stage reference need not outlive the constructor.
  on(Mouse::kClick, [sheet, npcID = stage.npcID] { showCard(*sheet, npcID); });
}

/*
 * Shows the current disciple over the rings and follows EVENT_CHANGE_NPC, with one call from the
 * constructor for the first state. The caption, level, name and power sit in one layer, so that a
 * position without a disciple hides them together. The rings turn only while there is a disciple
 * to show.
 */
#include "view/ui/pet/lineup/PetRolePanel.h"

#include "core/rtools/Colors.h"
#include "model/disciple/InfoDiziNpc.h"
#include "platform/display/Shape.h"
#include "ui/base/RFilter.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/sheet/BigImagesManager.h"
#include "view/ui/dizi/widgets/DiziTexiaoMovie.h"
#include "view/ui/pet/PetUI.h"
#include "view/ui/pet/data/InfoPetManager.h"
#include "view/ui/pet/lineup/PetRoleBgMovie.h"

namespace {

constexpr Point kFigureAt{45, 15};
constexpr Point kPowerLabelAt{80, 290};
constexpr Point kLevelAt{165, 295};
constexpr Point kNameAt{200, 325};
constexpr Point kPowerAt{190, 355};
// The figure ends above its caption, which would otherwise lie over its robe.
constexpr Rect kFigureWindow{-200, -300, 800, 300 + kPowerLabelAt.y - 5};
// The name has the 30 pixels between the level's digits and the power's: a larger size would touch both.
constexpr double kNameSize = 20;

}  // namespace

PetRolePanel::PetRolePanel() {
  PetUI& window = PetUI::getInstance();
  background_ = add<PetRoleBgMovie>();
  figure_ = addAt<DiziTexiaoMovie>(kFigureAt);
  // The mask is a child of the panel, not of the figure, so its numbers are the panel's: from y
  // -300 down to 285, five pixels above the caption at 290.
  figure_->setMask(add<Shape>(kFigureWindow));
  info_ = add<RSprite>();
  info_->addChild(window.bigImagesManager->getBitmap("lineup/img_zhanli"), kPowerLabelAt);
  level_ = info_->addAt<CBmpNumEasy>(kLevelAt, 0, 2);
  power_ = info_->addAt<CBmpNumEasy>(kPowerAt, 0, 8);
  listen(window.infoManager, InfoPetManager::EVENT_CHANGE_NPC, [this] { showNpc(); });
  showNpc();
}

void PetRolePanel::showNpc() {
  const Ref<InfoDiziNpc> npc = PetUI::getInstance().infoManager->curNpc;
  info_->setVisible(static_cast<bool>(npc));
  // The rings stay in view but stand still, and the figure is cleared separately because it lies
  // outside the hidden layer.
  if (!npc) {
    figure_->clear();
    background_->stop();
    return;
  }
  background_->play();
  figure_->update(npc->systemNpcID, npc->getBustsURL());
  level_->update(npc->level);
  // Null until the first disciple is shown. Later calls must discard the old field, since a new
  // one is made each time to carry the disciple's colour.
  if (name_) name_->discard();
  name_ = info_->addChild(RTextField::nameOnDark(
      kNameAt, npc->npcName, RTools::getHTMLColor(npc->colors, false),
      {.size = kNameSize, .bold = true, .align = TextAlign::Center, .outline = RFilter::BORDER_BLACK}));
  power_->update(npc->zhanli());
}

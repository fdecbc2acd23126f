/*
 * Sets the life bonus of the pet's present potential row beside that of the row after it. The
 * heading, icons and labels are placed once, and an event about the current pet rewrites only the
 * two texts and the arrow between them. The second value is reached through the row's own link to
 * its successor, so no second lookup is made.
 */
#include "view/ui/pet/potential/PetPotentialMsgPanel.h"

#include "model/pet/InfoPet.h"
#include "model/tb/pet/PetPotentialTb.h"
#include "platform/data/Strings.h"
#include "ui/alert/PAlertObject.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/sheet/BigImagesManager.h"
#include "view/ui/pet/PetControl.h"
#include "view/ui/pet/PetUI.h"
#include "view/ui/pet/data/InfoPetManager.h"

namespace {

constexpr double kRowY = 70;
constexpr LabelStyle kNowStyle{.color = 0xFF6204, .size = 28, .bold = true};
constexpr LabelStyle kNextStyle{.color = 0x5DB10A, .size = 28, .bold = true};

}  // namespace

PetPotentialMsgPanel::PetPotentialMsgPanel() {
  PetUI& window = PetUI::getInstance();
  const auto heading = window.bigImagesManager->getBitmap("potential/宠兽潜质");
  addChild(heading, {150, 0});
  PAlertObject::keepTitlesClearOf(*heading);  // The pet's rename, its ribbon over the potential's heading.
  window.control->getAttrIcon(*this, "hp", 40, kRowY);
  now_ = addLabel({80, kRowY - 2}, "", kNowStyle);
  arrow_ = addImage({230, kRowY - 4}, "assets/images/ui/pet/common/arrow.png");
  window.control->getAttrIcon(*this, "hp", 300, kRowY);
  next_ = addLabel({340, kRowY - 2}, "", kNextStyle);
  listen(window.infoManager, InfoPetManager::EVENT_CHANGE_PET, [this] { redraw(); });
  listen(window.infoManager, InfoPetManager::EVENT_UPDATE_PET, [this] { redraw(); });
  redraw();
}

// Each missing piece blanks only what depends on it. Without a pet or a row both texts are empty;
// on the last row, whose next is null, the present bonus stays and just the arrow and the second
// text go.
void PetPotentialMsgPanel::redraw() {
  const Ref<InfoPet> pet = PetUI::getInstance().infoManager->curPet;
  const auto row = pet ? pet->potentialTb() : nullptr;
  now_->setText(row ? concat("+", row->hp) : "");
  next_->setText(row && row->next ? concat("+", row->next->hp) : "");
  arrow_->setVisible(row && row->next);
}

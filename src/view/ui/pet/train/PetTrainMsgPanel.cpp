/*
 * Lists the attributes of the current pet with their bonus now and at the next step. The rows
 * depend on the pet's type, so they are rebuilt only when the pet changes, while an update
 * rewrites the texts of the existing rows. Both values come from the rules, looked up by type,
 * grade and star.
 */
#include "view/ui/pet/train/PetTrainMsgPanel.h"

#include "model/pet/InfoPet.h"
#include "platform/data/Strings.h"
#include "platform/data/Value.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/sheet/BigImagesManager.h"
#include "view/ui/pet/PetControl.h"
#include "view/ui/pet/PetUI.h"
#include "view/ui/pet/data/InfoPetManager.h"
#include "view/ui/pet/data/PetRules.h"

namespace {

constexpr double kFirstRowY = 100;
constexpr double kRowPitch = 40;
constexpr double kIconX = 45;
constexpr double kNowX = 85;
constexpr double kNextX = 310;
constexpr Point kArrowAt{215, 140};
constexpr LabelStyle kNowStyle{.color = 0xFF6204, .size = 28, .bold = true};
constexpr LabelStyle kNextStyle{.color = 0x5DB10A, .size = 28, .bold = true};

}  // namespace

PetTrainMsgPanel::PetTrainMsgPanel() {
  PetUI& window = PetUI::getInstance();
  addChild(window.bigImagesManager->getBitmap("train/宠兽属性"), {20, 20});
  arrow_ = addImage(kArrowAt, "assets/images/ui/pet/common/arrow.png");
  arrow_->setVisible(false);
  rows_ = add<RSprite>();
  listen(window.infoManager, InfoPetManager::EVENT_CHANGE_PET, [this] { changePet(); });
  listen(window.infoManager, InfoPetManager::EVENT_UPDATE_PET, [this] { drawValues(); });
  changePet();
}

void PetTrainMsgPanel::changePet() {
  // The kept rows point at the labels disposed of here, so both are emptied together.
  rows_->disposeChildren();
  shown_.clear();
  arrow_->setVisible(false);
  const Ref<InfoPet> pet = PetUI::getInstance().infoManager->curPet;
  if (!pet || !pet->petTb) return;
  const PetControl& control = *PetUI::getInstance().control;
  for (int i = 0; const std::string_view key : PetRules::shownAttributes(pet->petTb->pet_type)) {
    // Rows are 40 apart from 100 down, so the third stands at 180; its labels sit 2 higher than
    // the icon.
    const double y = kFirstRowY + kRowPitch * i++;
    control.getAttrIcon(*rows_, key, kIconX, y);
    shown_.push_back(
        {key, rows_->addLabel({kNowX, y - 2}, "", kNowStyle), rows_->addLabel({kNextX, y - 2}, "", kNextStyle)});
  }
  drawValues();
}

void PetTrainMsgPanel::drawValues() {
  const Ref<InfoPet> pet = PetUI::getInstance().infoManager->curPet;
  if (!pet || !pet->petTb) return;
  const int type = pet->petTb->pet_type;
  const Value now = PetRules::starRow(type, pet->pet_color, pet->pet_star);
  const auto step = PetRules::nextStep(pet->pet_color, pet->pet_star);
  // When no further step exists the value stays null, which hides the arrow and blanks the right
  // column.
  const Value next = step ? PetRules::starRow(type, step->first, step->second) : Value();
  arrow_->setVisible(!next.isNull());
  for (const Row& row : shown_) {
    // Without a row for the present step the left text is left as it was.
    if (!now.isNull()) row.now->setText(concat("+", now[row.key].toInt()));
    row.next->setText(next.isNull() ? "" : concat("+", next[row.key].toInt()));
  }
}

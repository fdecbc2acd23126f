/*
 * Builds six attribute rows once, then rewrites only their texts when the model announces another
 * pet. The constructor both listens for EVENT_CHANGE_PET and calls showPet() itself, so the panel
 * is filled before the first event. showPet() starts from clear(), so without a pet the zeros
 * stay, and the bonus stays hidden unless the line-up earns it.
 */
#include "view/ui/pet/lineup/PetAttrPanel.h"

#include "model/pet/InfoPet.h"
#include "platform/data/Strings.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/sheet/BigImagesManager.h"
#include "view/ui/pet/PetUI.h"
#include "view/ui/pet/data/InfoPetManager.h"

namespace {

// The order must match `shown` in showPet(), which pairs values with rows by index alone.
constexpr const char* kNames[] = {"attr/生命", "attr/攻击", "attr/防御", "attr/身法", "attr/筋骨", "attr/内力"};
constexpr Point kHeaderAt{20, 0};
constexpr Point kFirstRowAt{24, 52};
constexpr double kRowPitch = 40;
constexpr double kValueX = 86;
constexpr Point kAllLabelAt{10, 300};
constexpr Point kAllBonusAt{120, 334};

}  // namespace

PetAttrPanel::PetAttrPanel() {
  PetUI& window = PetUI::getInstance();
  const BigImagesManager& sheets = *window.bigImagesManager;
  addChild(sheets.getBitmap("lineup/属性加成"), kHeaderAt);
  for (int i = 0; const char* name : kNames) {
    // Row i lies at y 52 + 40 * i, so the sixth is at 252.
    const Point row = kFirstRowAt + Point{0, kRowPitch * i++};
    addChild(sheets.getBitmap(name), row);
    values_.push_back(addLabel(row + Point{kValueX, -4}, "0", {.color = 0xFF6204, .size = 26, .bold = true}));
  }
  allLabel_ = addChild(sheets.getBitmap("lineup/全体阵型增益"), kAllLabelAt);
  allBonus_ = addAt<CBmpNumEasy>(kAllBonusAt, 0, 0, true, true);
  listen(window.infoManager, InfoPetManager::EVENT_CHANGE_PET, [this] { showPet(); });
  showPet();
}

void PetAttrPanel::clear() {
  for (const auto& value : values_) value->setText("0");
  allLabel_->setVisible(false);
  allBonus_->setVisible(false);
}

void PetAttrPanel::showPet() {
  clear();
  const InfoPetManager& model = *PetUI::getInstance().infoManager;
  const Ref<InfoPet> pet = model.curPet;
  if (!pet) return;
  const int shown[] = {pet->hp, pet->attack, pet->defense, pet->shenfa, pet->bone, pet->in_force};
  for (int i = 0; i < std::ssize(values_); ++i) values_[i]->setText(concat("+", shown[i]));
  if (!model.isAllMatch() || !model.infoPanel) return;
  allLabel_->setVisible(true);
  allBonus_->setVisible(true);
  // The model keeps a ratio and the digits show a percentage: 0.25 becomes 25.
  allBonus_->update(model.infoPanel->position_all_match_add * 100);
}

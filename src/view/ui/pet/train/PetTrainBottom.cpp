/*
 * Switches one strip between two modes according to the current pet's star: three training buttons
 * with costs, or a single button that raises the grade. A change of pet resets the strip and then
 * runs the ordinary update, which is also run alone when the same pet changes. Pill training goes
 * through its own dialog, gold training through a gold prompt, and the grade rise straight to the
 * control after a check.
 */
#include "view/ui/pet/train/PetTrainBottom.h"

#include "core/Lan.h"
#include "model/UserDataManager.h"
#include "model/pet/InfoPet.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/pet/PetHillTb.h"
#include "platform/data/Strings.h"
#include "ui/alert/RAlert.h"
#include "ui/amounts/PAssetsTF.h"
#include "ui/button/PBmpButton.h"
#include "ui/button/PSwfButClass.h"
#include "ui/sheet/BigImagesManager.h"
#include "view/ui/pet/PetControl.h"
#include "view/ui/pet/PetUI.h"
#include "view/ui/pet/data/InfoPetManager.h"
#include "view/ui/pet/data/PetRules.h"
#include "view/ui/pet/train/PetLianxuTrainPanel.h"

namespace {

enum Text { kTopGrade = 35061, kNeedsHill = 35062, kGoldTraining = 35063, kHillClosed = 35064 };

constexpr char kButtons[] = "assets/images/ui/pet/common/btn/";
constexpr double kButtonX[] = {0, 180, 360};
constexpr double kCostY = 85;
constexpr double kHalfButton = 70;
constexpr double kIconWidth = 36;
constexpr double kDigitWidth = 13;

// Kinds count from 0 here, and a list too short for the kind gives 0, as in expOf.
int costOf(const InfoPetPanel& page, int kind) {
  return kind < std::ssize(page.star_need_matter_num) ? page.star_need_matter_num[kind] : 0;
}

int expOf(const InfoPetPanel& page, int kind) {
  return kind < std::ssize(page.star_add_exp) ? page.star_add_exp[kind] : 0;
}

}  // namespace

PetTrainBottom::PetTrainBottom() : RSprite(true) {
  PetUI& window = PetUI::getInstance();
  const InfoPetPanel& page = *window.infoManager->infoPanel;
  trainingParts_ = add<RSprite>(true);
  training_.push_back(trainingParts_->addAt<PBmpButton>({kButtonX[0], 0},
                                                        window.bigImagesManager->getBigImages(PetUI::kTrain),
                                                        "train/普通培养", [] { PetLianxuTrainPanel::open(); }));
  training_.push_back(trainingParts_->addAt<PSwfButClass>({kButtonX[1], 0}, concat(kButtons, "goldTrain"),
                                                          [this] { trainWithGold(2); }));
  training_.push_back(trainingParts_->addAt<PSwfButClass>({kButtonX[2], 0}, concat(kButtons, "lianxuTrain"),
                                                          [this] { trainWithGold(3); }));
  // Icon and digits are centred under their button by an estimated width: a cost of 100 takes 36 +
  // 3 * 13 = 75, so under the first button it starts at 70 - 37.5 = 32.5. The costs are written
  // once and do not follow later changes of the page data.
  for (int kind = 0; kind < 3; ++kind) {
    const int cost = costOf(page, kind);
    const double width = kIconWidth + kDigitWidth * concat(cost).size();
    trainingParts_->addAt<PAssetsTF>({kButtonX[kind] + kHalfButton - width / 2, kCostY},
                                     kind == 0 ? UserDataManager::TYPE_SHOUDAN : UserDataManager::TYPE_GOLD, cost, 0, 0,
                                     PAssetsTF::NUM_TEXT);
  }
  gradeRise_ = addAt<PSwfButClass>({kButtonX[1], 0}, concat(kButtons, "shengjie"), [this] { riseGrade(); });
  gradeRiseText_ = addLabel({0, kCostY}, "", {.color = 0x530E06, .size = 20});
  listen(window.infoManager, InfoPetManager::EVENT_CHANGE_PET, [this] { changePet(); });
  listen(window.infoManager, InfoPetManager::EVENT_UPDATE_PET, [this] { updatePet(); });
  changePet();
}

void PetTrainBottom::setGradeRiseMode(bool on) {
  trainingParts_->setVisible(!on);
  gradeRise_->setVisible(on);
  gradeRiseText_->setVisible(on);
}

void PetTrainBottom::changePet() {
  // The reset comes first, because without a pet no update follows and the strip must stay in
  // training mode with its buttons disabled.
  setGradeRiseMode(false);
  for (const auto& button : training_) button->setEnabled(false);
  if (PetUI::getInstance().infoManager->curPet) updatePet();
}

void PetTrainBottom::updatePet() {
  const InfoPetManager& model = *PetUI::getInstance().infoManager;
  const Ref<InfoPet> pet = model.curPet;
  if (!pet) return;
  for (const auto& button : training_) button->setEnabled(true);
  const bool atTop = pet->pet_star >= PetRules::kTopStar;
  // At the top star training gives way to the grade rise; below it the rest of the method has
  // nothing to fill in.
  setGradeRiseMode(atTop);
  if (!atTop) return;
  if (pet->pet_color >= PetRules::kTopGrade) {
    gradeRise_->setEnabled(false);
    gradeRiseText_->setHtml(Lan::t(kTopGrade));
  } else {
    gradeRise_->setEnabled(true);
    // Conditions are keyed by the grade to be reached, so a pet of grade 2 looks up 3. If the
    // condition or its hill is not found, the line stays empty while the button remains enabled.
    const auto needed = model.infoPanel->color_up_condition.find(pet->pet_color + 1);
    const auto hill = needed == model.infoPanel->color_up_condition.end() ? nullptr : getTb<PetHillTb>(needed->second);
    gradeRiseText_->setHtml(hill ? Lan::t(kNeedsHill, model.getCanPetUp(*pet) ? "#5db10a" : "#B90000", hill->hill_name)
                                 : "");
  }
  // The width depends on the text just set, so the line is centred again each time, around 180 +
  // 70 = 250.
  gradeRiseText_->setX(kButtonX[1] + kHalfButton - gradeRiseText_->width() / 2);
}

// Kinds count from 1 here, as addExp takes them, while the lists count from 0: kind 2 reads entry
// 1. The training is sent from the callback given to the prompt, and each of the two gold kinds
// passes its own key.
void PetTrainBottom::trainWithGold(int kind) {
  const InfoPetPanel& page = *PetUI::getInstance().infoManager->infoPanel;
  RAlert::showGold(Lan::t(kGoldTraining, expOf(page, kind - 1)), costOf(page, kind - 1),
                   guard([kind] { PetUI::getInstance().control->addExp(kind); }),
                   kind == 2 ? kGoldKey : kContinuousGoldKey, {.untitled = true});
}

void PetTrainBottom::riseGrade() {
  PetUI& window = PetUI::getInstance();
  const Ref<InfoPet> pet = window.infoManager->curPet;
  if (!pet) return;
  // The button stays enabled while the hill is closed, so that a tap can tell the player why the
  // grade cannot rise.
  if (!window.infoManager->getCanPetUp(*pet)) return RAlert::floatMsg(Lan::t(kHillClosed));
  window.control->addColor();
}

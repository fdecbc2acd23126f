/*
 * Keeps a star row and an experience bar in step with the pet manager's current pet. The
 * constructor builds the fixed parts, subscribes to the manager's events and draws once. A change
 * of pet passes through a full reset before drawing, while an update draws straight over what
 * shows. The grade whose bar picture is loaded is remembered, so that drawing swaps the picture
 * just when the grade differs.
 */
#include "view/ui/pet/train/PetTrainStarPanel.h"

#include "core/Lan.h"
#include "model/pet/InfoPet.h"
#include "platform/data/Strings.h"
#include "ui/progress/BasicProgressBar.h"
#include "ui/sheet/BigImagesManager.h"
#include "ui/tips/CTips.h"
#include "view/ui/pet/PetUI.h"
#include "view/ui/pet/data/InfoPetManager.h"
#include "view/ui/pet/data/PetRules.h"

namespace {

enum Text { kHint = 35065 };

constexpr char kBars[] = "assets/images/img/progressBar/mid/";
constexpr Point kBarAt{62, 27};
constexpr double kBarEnd = 529;
constexpr double kStarsY = -24;
constexpr double kFirstStarX = 60;
constexpr double kStarPitch = 40;
constexpr Rect kTipArea{30, -24, 490, 45};
constexpr uint32_t kDarkText = 0x530E06;
constexpr uint32_t kLightText = 0xFFF1D4;

std::string barOf(int grade) { return concat(kBars, "bar_", grade, ".png"); }

}  // namespace

// The panel takes input, or the stars' hint could not open.
PetTrainStarPanel::PetTrainStarPanel() : RSprite(true) {
  PetUI& window = PetUI::getInstance();
  const BigImagesManager& sheets = *window.bigImagesManager;
  bar_ = addAt<BasicProgressBar>({0, 0}, concat(kBars, "bar_bg.png"), Point{kBarAt.x - 5, kBarAt.y - 4}, barOf(1),
                                 kBarAt, kBarEnd);
  addChild(sheets.getBitmap("train/星级"), {-12, kStarsY});
  // The lit star goes in after star2 at the same spot and covers it, so hiding it uncovers star2.
  // Only the lit ones need keeping.
  for (int i = 0; i < PetRules::kTopStar; ++i) {
    const Point at{kFirstStarX + kStarPitch * i, kStarsY};
    addChild(sheets.getBitmap("else/star2"), at);
    lit_.push_back(addChild(sheets.getBitmap("else/star"), at));
  }
  const auto tipArea = addAt<RSprite>({kTipArea.x, kTipArea.y}, true);
  // An invisible fill gives the empty sprite an area that the pointer can hit.
  tipArea->graphics().fillRect({0, 0, kTipArea.width, kTipArea.height}, 0, 0);
  CTips::bindingTxt(tipArea, Lan::t(kHint));
  listen(window.infoManager, InfoPetManager::EVENT_CHANGE_PET, [this] { changePet(); });
  listen(window.infoManager, InfoPetManager::EVENT_UPDATE_PET, [this] { drawPet(); });
  // The events tell of later changes only, so the pet already chosen is drawn here.
  changePet();
}

void PetTrainStarPanel::clear() {
  barGrade_ = 1;
  bar_->updateBarURL(barOf(1));
  bar_->setTxtColor(kDarkText);
  bar_->update(0, 100);
  for (const auto& star : lit_) star->setVisible(false);
}

// With no current pet drawPet returns at once, and the reset look stays instead of the former
// pet's values.
void PetTrainStarPanel::changePet() {
  clear();
  drawPet();
}

void PetTrainStarPanel::drawPet() {
  const Ref<InfoPet> pet = PetUI::getInstance().infoManager->curPet;
  if (!pet) return;
  if (pet->pet_color != barGrade_) {
    barGrade_ = pet->pet_color;
    bar_->updateBarURL(barOf(barGrade_));
  }
  bar_->setTxtColor(pet->pet_color == 1 ? kDarkText : kLightText);
  for (int i = 0; i < std::ssize(lit_); ++i) lit_[i]->setVisible(i < pet->pet_star);
  const int needed = PetRules::starExpNeeded(pet->pet_color, pet->pet_star);
  if (pet->pet_star >= PetRules::kTopStar) {
    bar_->update(1, 1, "  ");
  } else {
    bar_->update(pet->pet_exp, needed, concat(pet->pet_exp, "/", needed));
  }
}

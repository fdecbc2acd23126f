/*
 * Draws a progress bar of potential experience with the level written over its left end, and
 * redraws both when the current pet changes or is updated. The amount comes from the pet and the
 * requirement from its table row.
 */
#include "view/ui/pet/potential/PetPotentialStarPanel.h"

#include "core/Lan.h"
#include "model/pet/InfoPet.h"
#include "model/tb/pet/PetPotentialTb.h"
#include "ui/base/RFilter.h"
#include "ui/progress/BasicProgressBar.h"
#include "view/ui/pet/PetUI.h"
#include "view/ui/pet/data/InfoPetManager.h"

namespace {

enum Text { kLevel = 35115 };

constexpr char kBars[] = "assets/images/img/progressBar/mid/";
constexpr Point kBarAt{62, 23};
constexpr double kBarEnd = 529;
constexpr Point kLevelCentre{28, 28};

}  // namespace

PetPotentialStarPanel::PetPotentialStarPanel() {
  bar_ = add<BasicProgressBar>(std::string(kBars) + "bar_bg.png", Point{kBarAt.x - 5, kBarAt.y - 4},
                               std::string(kBars) + "bar_5.png", kBarAt, kBarEnd);
  bar_->setTxtColor(0xFFF1D4);
  level_ = addLabel({}, "", {.color = 0xFFEA00, .size = 24, .bold = true, .outline = RFilter::BORDER_BLACK_BOLD});
  InfoPetManager& model = *PetUI::getInstance().infoManager;
  listen(model, InfoPetManager::EVENT_CHANGE_PET, [this] { redraw(); });
  listen(model, InfoPetManager::EVENT_UPDATE_PET, [this] { redraw(); });
  redraw();
}

void PetPotentialStarPanel::redraw() {
  const Ref<InfoPet> pet = PetUI::getInstance().infoManager->curPet;
  const auto row = pet ? pet->potentialTb() : nullptr;
  if (!row) return bar_->update(0, 100);
  // The last row has nothing to fill toward, so the bar stands full without its message. The other
  // branch must turn the message on again for a pet below the top.
  if (!row->next) {
    bar_->setMsgVisible(false);
    bar_->update(100, 100);
  } else {
    bar_->setMsgVisible(true);
    bar_->update(pet->pet_potential_exp, row->need_exp);
  }
  level_->setText(Lan::t(kLevel, pet->pet_potential_lv));
  // Centred anew after each change of text, because the width varies with it: a text 40 wide
  // starts at x = 8.
  level_->setPosition(kLevelCentre.x - level_->width() / 2, kLevelCentre.y - level_->height() / 2);
}

/*
 * Sets the soul boxes in a ring about the pet and turns a click on one into the soul that the
 * other soul panels show. A change of pet clears everything, fills it again and chooses the first
 * box; an update redraws only levels and experience. The boxes and the remembered levels run in
 * parallel, in the order of the attribute list, so that a box can be told how far its level has
 * moved since it was last drawn.
 */
#include "view/ui/pet/soul/PetSoulHeadPanel.h"

#include <cmath>
#include <numbers>

#include "model/pet/InfoPet.h"
#include "platform/data/Strings.h"
#include "ui/grid9/GridBitmapShape.h"
#include "ui/pet/PPetImg.h"
#include "ui/sheet/BigImagesManager.h"
#include "view/ui/pet/PetUI.h"
#include "view/ui/pet/data/InfoPetManager.h"
#include "view/ui/pet/soul/PetSoulTypeBox.h"

namespace {

constexpr Size kBackground{430, 430};
constexpr Point kCentre{215, 215};
constexpr double kRingRadius = 165;
constexpr Point kPetAt{215, 330};
constexpr Point kBiasLabelAt{320, 6};
constexpr Point kBiasAt{330, 36};

}  // namespace

PetSoulHeadPanel::PetSoulHeadPanel() : RSprite(true) {
  PetUI& window = PetUI::getInstance();
  const BigImagesManager& sheets = *window.bigImagesManager;
  add<GridBitmapShape>(sheets.getBitmapData("soul/宠兽魂BG"), kBackground, Padding(40));
  petBackground_ = add<GridBitmapShape>(sheets.getBitmapData("soul/宠兽魂有宠物BG"), kBackground, Padding(40));
  picture_ = addAt<PPetImg>(kPetAt);
  picture_->setScale(0.8);
  addChild(sheets.getBitmap("soul/主偏向"), kBiasLabelAt);
  bias_ = addAt<RSprite>(kBiasAt);
  // Clockwise from the top, in the order of the attribute numbers.
  for (int i = 0; const std::string_view key : InfoPetManager::attrList) {
    // Each step is a sixth of a turn and y grows downwards: box 0 is centred at (215, 50), box 1
    // near (358, 133) and box 3 at (215, 380). Half the box's size is then taken off to get its
    // corner.
    const double angle = -std::numbers::pi / 2 + std::numbers::pi / 3 * i++;
    const auto box = addAt<PetSoulTypeBox>({kCentre.x + kRingRadius * std::cos(angle) - PetSoulTypeBox::kSize / 2,
                                            kCentre.y + kRingRadius * std::sin(angle) - PetSoulTypeBox::kSize / 2},
                                           std::string(key));
    listen(box, PetSoulTypeBox::SELECT, [this, box = box.get()] { choose(Ref<PetSoulTypeBox>(box)); });
    boxes_.push_back(box);
    levels_.push_back(0);
  }
  listen(window.infoManager, InfoPetManager::EVENT_CHANGE_PET, [this] { changePet(); });
  listen(window.infoManager, InfoPetManager::EVENT_UPDATE_PET, [this] { updateAll(); });
  // Only the current soul's box is redrawn; its remembered level is passed by reference and moves
  // along with it.
  listen(window.infoManager, InfoPetManager::EVENT_UPDATE_SOUL, [this] {
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
      if (boxes_[i]->type() == PetUI::getInstance().infoManager->curSoulType) updateBox(*boxes_[i], levels_[i]);
    }
  });
  changePet();
}

void PetSoulHeadPanel::changePet() {
  InfoPetManager& model = *PetUI::getInstance().infoManager;
  petBackground_->setVisible(false);
  chosen_.reset();
  picture_->clear();
  bias_->disposeChildren();
  for (const auto& box : boxes_) {
    box->clear();
    box->setPianxiang(false);
    box->setEnable(false);
  }
  const Ref<InfoPet> pet = model.curPet;
  // The emptied soul is announced too, so that the stone list and the values clear themselves.
  if (!pet) {
    model.curSoulType.clear();
    return model.sendEvent(InfoPetManager::EVENT_CHANGE_SOUL);
  }
  const int bias = pet->petTb ? pet->petTb->pet_resource : 0;
  for (std::size_t i = 0; i < boxes_.size(); ++i) {
    boxes_[i]->setEnable(true);
    // The bias is an attribute number counted from 1, so a bias of 1 marks box 0, and 0 marks
    // none.
    boxes_[i]->setPianxiang(static_cast<int>(i) + 1 == bias);
    // Taken over before updateAll, so that the difference is 0: going from a pet at level 3 to one
    // at level 8 must not look like a rise of 5.
    levels_[i] = pet->getSoulLevel(boxes_[i]->type());
  }
  petBackground_->setVisible(true);
  if (pet->petTb) picture_->updateIcon(pet->petTb->icon);
  bias_->addChild(PetUI::getInstance().bigImagesManager->getBitmap(concat("soul/主偏向", bias)));
  updateAll();
  // choose deselects the former box but does not select the new one, so that is done here.
  boxes_.front()->setSelect(true);
  choose(boxes_.front());
}

void PetSoulHeadPanel::updateAll() {
  for (std::size_t i = 0; i < boxes_.size(); ++i) updateBox(*boxes_[i], levels_[i]);
}

void PetSoulHeadPanel::updateBox(PetSoulTypeBox& box, int& remembered) {
  const Ref<InfoPet> pet = PetUI::getInstance().infoManager->curPet;
  if (!pet) return;
  const int level = pet->getSoulLevel(box.type());
  // The last value is the change since the previous draw: 1 when 4 was remembered and the level is
  // now 5. Remembering it afterwards makes a repeated draw report 0.
  box.update(pet->getSoulExp(box.type()), InfoPet::getSoulNextLevelExp(level), level - remembered);
  remembered = level;
}

// Choosing the same box again still sends the event, which makes the stone list go back to its
// first grade.
void PetSoulHeadPanel::choose(const Ref<PetSoulTypeBox>& box) {
  if (chosen_ && chosen_ != box) chosen_->setSelect(false);
  chosen_ = box;
  InfoPetManager& model = *PetUI::getInstance().infoManager;
  model.curSoulType = box->type();
  model.sendEvent(InfoPetManager::EVENT_CHANGE_SOUL);
}

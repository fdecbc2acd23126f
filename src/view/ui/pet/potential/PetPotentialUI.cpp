/*
 * Assembles the potential tab from panels that are each given a place and little else. The
 * attribute, level and button panels find the current pet in the window's shared model and listen
 * to its events, so nothing has to be passed between them here.
 */
#include "view/ui/pet/potential/PetPotentialUI.h"

#include "model/UserDataManager.h"
#include "model/pet/InfoPet.h"
#include "ui/amounts/RUserAssetsTF.h"
#include "ui/sheet/BigImagesManager.h"
#include "view/ui/pet/PetUI.h"
#include "view/ui/pet/data/InfoPetManager.h"
#include "view/ui/pet/potential/PetPotentialBottom.h"
#include "view/ui/pet/potential/PetPotentialMsgPanel.h"
#include "view/ui/pet/potential/PetPotentialStarPanel.h"
#include "view/ui/pet/train/PetPillCount.h"
#include "view/ui/pet/train/PetTrainHeadPanel.h"

namespace {

constexpr Point kPillsAt{30, 74};
constexpr Point kGoldAt{150, 62};
constexpr Point kHintAt{440, 70};
constexpr Point kAttributesAt{410, 150};
constexpr Point kHeadAt{20, 110};
constexpr Point kLevelAt{400, 280};
constexpr Point kBottomAt{390, 390};

}  // namespace

PetPotentialUI::PetPotentialUI() : RSprite(true) {
  PetUI& window = PetUI::getInstance();
  InfoPetManager& model = *window.infoManager;
  // Must come before the panels are built, because they draw themselves from the current pet in
  // their constructors and would otherwise start in their empty state.
  model.chooseFirstPetIfNone();
  addAt<PetPillCount>(kPillsAt);
  addAt<RUserAssetsTF>(kGoldAt, UserDataManager::TYPE_GOLD, 0x530E06);
  addChild(window.bigImagesManager->getBitmap("potential/小提示"), kHintAt);
  addAt<PetPotentialMsgPanel>(kAttributesAt);
  addAt<PetTrainHeadPanel>(kHeadAt, PetTrainHeadPanel::kPotential);
  addAt<PetPotentialStarPanel>(kLevelAt);
  addAt<PetPotentialBottom>(kBottomAt);
}

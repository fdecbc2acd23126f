#include "view/ui/pet/train/PetTrainUI.h"

#include "model/UserDataManager.h"
#include "model/pet/InfoPet.h"
#include "ui/amounts/PAssetsTF.h"
#include "view/ui/pet/PetUI.h"
#include "view/ui/pet/data/InfoPetManager.h"
#include "view/ui/pet/train/PetTrainBottom.h"
#include "view/ui/pet/train/PetTrainHeadPanel.h"
#include "view/ui/pet/train/PetTrainMsgPanel.h"
#include "view/ui/pet/train/PetTrainStarPanel.h"

namespace {

constexpr Point kPillsAt{30, 74};
constexpr Point kHeadAt{20, 110};
constexpr Point kAttributesAt{400, 70};
constexpr Point kStarsAt{410, 430};
constexpr Point kButtonsAt{420, 500};

}  // namespace

PetTrainUI::PetTrainUI() : RSprite(true) {
  InfoPetManager& model = *PetUI::getInstance().infoManager;
  if (!model.curPet) {
    if (const auto first = model.getAllListFirstPet()) model.setPositionInfo(first->pet_position, first);
  }
  pills_ =
      addAt<PAssetsTF>(kPillsAt, UserDataManager::TYPE_SHOUDAN, model.infoPanel->shoudan, 0, 0, PAssetsTF::NUM_TEXT);
  listen(model, InfoPetManager::EVENT_UPDATE_SHOUDAN,
         [this] { pills_->update(PetUI::getInstance().infoManager->infoPanel->shoudan); });
  addAt<PetTrainMsgPanel>(kAttributesAt);
  addAt<PetTrainHeadPanel>(kHeadAt, PetTrainHeadPanel::kTraining);
  addAt<PetTrainStarPanel>(kStarsAt);
  addAt<PetTrainBottom>(kButtonsAt);
}

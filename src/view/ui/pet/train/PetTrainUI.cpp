/*
 * Lays out the training tab from panels that are handed no pet: the star panel, for one, reads the
 * current pet from the shared manager and follows its events.
 */
#include "view/ui/pet/train/PetTrainUI.h"

#include "model/UserDataManager.h"
#include "model/pet/InfoPet.h"
#include "view/ui/pet/PetUI.h"
#include "view/ui/pet/data/InfoPetManager.h"
#include "view/ui/pet/train/PetPillCount.h"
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
  // This comes before the panels are made, because the star panel draws the current pet within its
  // own constructor and would start out blank without one.
  model.chooseFirstPetIfNone();
  addAt<PetPillCount>(kPillsAt);
  addAt<PetTrainMsgPanel>(kAttributesAt);
  addAt<PetTrainHeadPanel>(kHeadAt, PetTrainHeadPanel::kTraining);
  addAt<PetTrainStarPanel>(kStarsAt);
  addAt<PetTrainBottom>(kButtonsAt);
}

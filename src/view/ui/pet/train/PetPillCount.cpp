/*
 * Draws the pill number from the page data, which must be loaded before this is built, and
 * rewrites it whenever the model announces a change of pills.
 */
#include "view/ui/pet/train/PetPillCount.h"

#include "model/UserDataManager.h"
#include "ui/amounts/PAssetsTF.h"
#include "view/ui/pet/PetUI.h"
#include "view/ui/pet/data/InfoPetManager.h"

PetPillCount::PetPillCount() {
  InfoPetManager& model = *PetUI::getInstance().infoManager;
  count_ = addAt<PAssetsTF>({}, UserDataManager::TYPE_SHOUDAN, model.infoPanel->shoudan, 0, 0, PAssetsTF::NUM_TEXT);
  listen(model, InfoPetManager::EVENT_UPDATE_SHOUDAN,
         [this] { count_->update(PetUI::getInstance().infoManager->infoPanel->shoudan); });
}

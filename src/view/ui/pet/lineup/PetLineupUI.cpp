/*
 * Puts together four panels that hold no pointers to one another and meet only in the
 * InfoPetManager that each reads and listens to.
 */
#include "view/ui/pet/lineup/PetLineupUI.h"

#include "view/ui/pet/PetUI.h"
#include "view/ui/pet/data/InfoPetManager.h"
#include "view/ui/pet/lineup/PetAttrPanel.h"
#include "view/ui/pet/lineup/PetInfoPanel.h"
#include "view/ui/pet/lineup/PetRolePanel.h"
#include "view/ui/pet/lineupHead/PetLineupHeadPanel.h"

PetLineupUI::PetLineupUI() : RSprite(true) {
  InfoPetManager& model = *PetUI::getInstance().infoManager;
  // Must precede the panels, which read the model while they are built.
  if (model.curPosition == 0) model.setPositionInfo(1);
  addAt<PetLineupHeadPanel>({0, 90}, PetLineupHeadPanel::kLineupOnly);
  addAt<PetAttrPanel>({5, 250});
  addAt<PetRolePanel>({180, 195});
  addAt<PetInfoPanel>({595, 195});
}

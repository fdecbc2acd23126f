/*
 * Shows a rescue pet through the pet element of the shared tips, after converting it with
 * toInfoPet().
 */
#include "view/scene/rescuegirls/common/PetTips.h"

#include "model/pet/InfoPet.h"
#include "ui/tips/TipsContainerScalabel.h"
#include "ui/tips/pet/TipsPetInfoElement.h"
#include "view/scene/rescuegirls/model/VoPetInfo.h"

namespace rescuegirls {

PetTips::PetTips() {
  addScrollingBody()->append<TipsPetInfoElement>();
  openAutoDispose();
}

Ref<BasicTips> PetTips::open(const Ref<VoPetInfo>& pet) {
  // The caller gets null here, and no tip is opened.
  if (!pet || !pet->Tb) return nullptr;
  return BasicTips::open<PetTips>(pet->toInfoPet());
}

}  // namespace rescuegirls

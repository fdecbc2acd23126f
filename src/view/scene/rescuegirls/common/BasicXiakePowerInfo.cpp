/*
 * Narrows the general fighter card by hiding its bar and making an icon show-only when its
 * callback is empty.
 */
#include "view/scene/rescuegirls/common/BasicXiakePowerInfo.h"

#include "view/scene/rescuegirls/common/PetIcon.h"
#include "view/scene/rescuegirls/common/RedBar.h"
#include "view/scene/rescuegirls/common/XinfaIcon.h"

namespace rescuegirls {

BasicXiakePowerInfo::BasicXiakePowerInfo(Action onChange, Action onPetChange, Action onXinfaChange,
                                         std::function<void(int)> onSkillChange)
    : XiakeInfo(std::move(onChange), true, std::move(onPetChange), std::move(onXinfaChange), std::move(onSkillChange)) {
  hpBar_->setVisible(false);
  // Called from here because a virtual call made while the base constructor runs does not reach
  // this override.
  checkGY();
}

void BasicXiakePowerInfo::checkGY() {
  petIcon_->setOnlyShow(!onPetChange_);
  xinfaIcon_->setOnlyShow(!onXinfaChange_);
}

}  // namespace rescuegirls

/*
 * Shows the level-up banner with the new level when the player model asks for it.
 */
#include "app/Wiring.h"
#include "model/UserDataManager.h"
#include "ui/effects/RUpgradeMC.h"

namespace {

const Wiring kLevelUpBanner([] {
  UserDataManager::getInstance().ports.showLevelUp.wire(
      [](int level) { RUpgradeMC::showRUpgradeMC(RUpgradeMC::kPlayerLevel, level); });
});

}  // namespace

/*
 * Lets the player model run the guide's check and level jump, through ports that the model itself
 * holds.
 */
#include "app/Wiring.h"
#include "model/UserDataManager.h"
#include "view/guide/GuideManager.h"

namespace {

const Wiring kGuide([] {
  UserDataManager::Ports& player = UserDataManager::getInstance().ports;
  player.guideCheck.wire([] { GuideManager::getInstance().check(); });
  player.guideJumpLevel.wire([] { GuideManager::getInstance().jumpLevel(); });
});

}  // namespace

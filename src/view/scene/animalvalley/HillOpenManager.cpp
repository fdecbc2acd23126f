/*
 * Files one number under the current playerId() at each call; reading goes through find, so a
 * lookup adds no entry.
 */
#include "view/scene/animalvalley/HillOpenManager.h"

#include "model/UserDataManager.h"
#include "platform/base/Ref.h"

HillOpenManager& HillOpenManager::getInstance() { return singleton<HillOpenManager>(); }

int HillOpenManager::maxHillIndex() const {
  const auto found = byPlayer_.find(playerId());
  return found == byPlayer_.end() ? 0 : found->second;
}

void HillOpenManager::setMaxHillIndex(int index) { byPlayer_[playerId()] = index; }

#include "core/scene/SystemEventManager.h"

#include "core/GameManager.h"
#include "core/scene/ISceneFrame.h"

SystemEventManager& SystemEventManager::getInstance() { return singleton<SystemEventManager>(); }

std::vector<std::string> SystemEventManager::keys() const {
  std::vector<std::string> keys;
  for (const auto& [key, entry] : viewConfigDic_) keys.push_back(key);
  return keys;
}

void SystemEventManager::show(const std::string& key, const Value& data) {
  if (!GameManager::game) return;
  if (key.empty()) return GameManager::game->showUI(nullptr, key, data);
  const auto found = viewConfigDic_.find(key);
  if (found == viewConfigDic_.end()) return;
  if (found->second.scene) {
    GameManager::game->showScene(&found->second.scene(), key, data);
  } else {
    GameManager::game->showUI(&found->second.panel(), key, data);
  }
}

/*
 * Looks up a key in the table of scenes and panels and hands the instance to the scene frame in
 * GameManager::game. An entry holds a function pointer for one of the two kinds, and a set scene
 * pointer decides which path is taken. Calling the pointer fetches the single instance, so
 * registering a key builds nothing.
 */
#include "core/scene/SystemEventManager.h"

#include "core/GameManager.h"
#include "core/scene/IScene.h"
#include "core/scene/ISceneFrame.h"
#include "core/scene/IUI.h"
#include "platform/display/DisplayObject.h"

SystemEventManager& SystemEventManager::getInstance() { return singleton<SystemEventManager>(); }

std::vector<std::string> SystemEventManager::keys() const {
  std::vector<std::string> keys;
  for (const auto& [key, entry] : viewConfigDic_) keys.push_back(key);
  return keys;
}

// An instance that is no DisplayObject is reported as not on the stage.
bool SystemEventManager::isOnStage(const std::string& key) const {
  const auto found = viewConfigDic_.find(key);
  if (found == viewConfigDic_.end()) return false;
  const Entry& entry = found->second;
  const auto* object = entry.scene ? dynamic_cast<const DisplayObject*>(&entry.scene())
                                   : dynamic_cast<const DisplayObject*>(&entry.panel());
  return object && object->onStage();
}

void SystemEventManager::show(const std::string& key, const Value& data) {
  // Without a scene frame the request is dropped, not kept for later.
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

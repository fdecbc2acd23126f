/*
 * Loads the sheets as a chain: load takes one id from the back, and its loader calls load again
 * when it reports, until no id is left.
 */
#include "view/scene/allianceBattle/cityInteriorShow/LoadPlayerData.h"

#include "core/ConfigManager.h"
#include "view/scene/story/role/LoadPlayerBigImages.h"

LoadPlayerData::LoadPlayerData(Action done) : left_(ConfigManager::userIdList), done_(std::move(done)) {}

void LoadPlayerData::load() {
  if (left_.empty()) {
    // Works on a copy, as `done` may dispose this object, which clears done_ while it is still
    // running.
    if (const Action done = done_) done();
    return;
  }
  const int id = left_.back();
  left_.pop_back();
  loaders_[std::to_string(id)] = make<LoadPlayerBigImages>(id, guard([this](const Ref<CBigImages>&) { load(); }));
}

Ref<CBigImages> LoadPlayerData::getCbigImages(const std::string& id) const {
  auto found = loaders_.find(id);
  // The first id is loaded last, so until the chain ends this fallback may be missing too, and the
  // result is null.
  if (found == loaders_.end() && !ConfigManager::userIdList.empty()) {
    found = loaders_.find(std::to_string(ConfigManager::userIdList.front()));
  }
  return found == loaders_.end() ? nullptr : found->second->cbitImages();
}

void LoadPlayerData::dispose() {
  for (auto& [id, loader] : loaders_) loader->dispose();
  loaders_.clear();
  left_.clear();
  done_ = nullptr;
  Object::dispose();
}

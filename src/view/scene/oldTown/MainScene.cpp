/*
 * Sets up the classic side of the scene: music, the GPU stage and a story step that waits for
 * loading or for kStoryDelay, whichever ends first.
 */
#include "view/scene/oldTown/MainScene.h"

#include <utility>

#include "core/GameManager.h"
#include "core/sound/SoundManager.h"
#include "gpu/GpuStageStart.h"
#include "view/LoadingManager.h"
#include "view/scene/city/StoryResumer.h"
#include "view/scene/oldTown/MainScene3D.h"

namespace {

constexpr double kShiftLeft = 113;
constexpr auto kStoryDelay = 2s;

}  // namespace

std::vector<int> MainScene::uiTypeList() const {
  return {GameManager::TOP_USER_TITLES, GameManager::BOTTOM_TOOLS_BUTTON};
}

void MainScene::resize() { moveBy(-kShiftLeft, 0); }

void MainScene::onShow(const Value& data) {
  if (!data.isNull()) storyId_ = data["storyId"].toInt();
  SoundManager::getInstance().playBackSound("main_scene");
  GpuStageStart::start<MainScene3D>(nullptr, position());
  storyPending_ = true;
  after(kStoryDelay, [this] { startStory(); });
  LoadingManager::getInstance().play(guard([this] { startStory(); }));
}

void MainScene::startStory() {
  // Both the timer and LoadingManager call this. The first call clears the flag, so the second
  // does nothing, and storyId_ returns to 0 so that a later show without data does not repeat the
  // step.
  if (std::exchange(storyPending_, false)) StoryResumer::resume(std::exchange(storyId_, 0));
}

void MainScene::dispose() {
  BasicScene::dispose();
  GpuStageStart::stop();
}

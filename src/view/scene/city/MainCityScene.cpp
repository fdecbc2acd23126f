/*
 * Stages the arrival in the home city: it picks the building to open on, starts the GPU scene, and
 * sends the bars away and back through the hub. Achievements are checked next, and the story goes
 * on after them. One scene object serves each visit, so `onShow` resets what the last visit left.
 */
#include "view/scene/city/MainCityScene.h"

#include <utility>

#include "core/GameManager.h"
#include "core/sound/SoundManager.h"
#include "gpu/GpuStageStart.h"
#include "view/LoadingManager.h"
#include "view/game/FramePorts.h"
#include "view/guide/GuideManager.h"
#include "view/scene/city/MainCityBuildType.h"
#include "view/scene/city/MainCityEventManager.h"
#include "view/scene/city/MainCityScene3D.h"
#include "view/scene/city/StoryResumer.h"

namespace {

constexpr auto kEntranceTime = 1.5s;
constexpr auto kAchievementDelay = 2s;
constexpr int kRescueGuidePoint = 109101;
constexpr int kActionPointGift = 2;

}  // namespace

std::vector<int> MainCityScene::uiTypeList() const {
  return {GameManager::TOP_USER_TITLES, GameManager::BOTTOM_TOOLS_BUTTON};
}

void MainCityScene::onShow(const Value& data) {
  if (!data.isNull()) storyId_ = data["storyId"].toInt();
  // Set before the GPU scene starts, which reads it when it is built to choose its first view.
  if (GuideManager::getInstance().curPointID() == kRescueGuidePoint) clickBuildType = MainCityBuildType::MRXZ;
  SoundManager::getInstance().playBackSound("main_scene");
  GpuStageStart::start<MainCityScene3D>();

  MainCityEventManager& hub = MainCityEventManager::getInstance();
  // Changed before the event goes out, so that a listener, or a bar built meanwhile, already finds
  // the city entering.
  hub.showStatus = 0;
  hub.sendEvent(MainCityEventManager::EVENT_SHOW_BEGIN);
  after(kEntranceTime, [&hub] {
    hub.showStatus = 1;
    hub.sendEvent(MainCityEventManager::EVENT_SHOW_COMPLETE);
  });

  // The delay stands in when a battle's reward has taken the cover's one completion action.
  achievementsChecked_ = false;
  after(kAchievementDelay, [this] { checkAchievements(); });
  LoadingManager::getInstance().play(guard([this] { checkAchievements(); }));
  FramePorts::offerLowResourceGift(kActionPointGift);
}

void MainCityScene::checkAchievements() {
  // Both the timer and the loading cover come here. The first sets the flag and goes on, the
  // second finds it set and leaves, so the story is not resumed twice.
  if (std::exchange(achievementsChecked_, true)) return;
  // Taking the id leaves 0 behind, so a later visit without data goes on from the player's own
  // place instead of repeating this step.
  const Action resumeStory = guard([this] { StoryResumer::resume(std::exchange(storyId_, 0)); });
  if (!FramePorts::showNextAchievement(resumeStory)) resumeStory();
  // The story may have led to another scene already.
  FramePorts::setAchievementsPopUpAtOnce(parent() != nullptr);
}

void MainCityScene::dispose() {
  BasicScene::dispose();
  GpuStageStart::stop();
  FramePorts::setAchievementsPopUpAtOnce(false);
}

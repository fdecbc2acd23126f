/*
 * Chooses what the main story does next and keeps it running. `playCurrentStep` hands
 * `storyAwardFun` to the player of the story, and that function calls `playCurrentStep` again
 * after an award, so steps follow one another until an award is empty or the story pauses.
 */
#include "view/scene/city/StoryResumer.h"

#include "core/Lan.h"
#include "core/rtools/Html.h"
#include "model/UserDataManager.h"
#include "ui/award/AwardDropPanel.h"
#include "view/game/FramePorts.h"
#include "view/scene/story/MainLineStory.h"

namespace StoryResumer {
namespace {

constexpr int kChapterAfterTheEnd = 46;
constexpr int kAwardPopUpLevel = 20;
constexpr uint32_t kTextStoryOver = 18007;

void playCurrentStep() {
  // Read afresh on each call, so a step played after an award starts from the place the player has
  // reached by then.
  const UserDataManager& player = UserDataManager::getInstance();
  FramePorts::playStory(player.storyID, player.chapterID, storyAwardFun);
}

}  // namespace

void resume(int storyId) {
  const UserDataManager& player = UserDataManager::getInstance();
  if (storyId > 0) {
    FramePorts::playStoryStep(storyId);
  } else if (player.storyID > 0 && player.chapterID > 0 && player.chapterID != kChapterAfterTheEnd) {
    playCurrentStep();
  } else {
    MainLineStory::getInstance().setTaskInfo(RTools::textAddColor(Lan::t(kTextStoryOver), "#ffff04"));
  }
}

void storyAwardFun(const Value& award, bool paused) {
  if (award.empty()) return;
  const Action playOn = [paused] {
    if (!paused) playCurrentStep();
  };
  // From level 20 the pop-up is given the continuation; below it, both parts of the award are
  // shown and the story plays on at once.
  if (UserDataManager::getInstance().level >= kAwardPopUpLevel) return FramePorts::showAwardPopUp(award, playOn);
  AwardDropPanel::showUserAward(award["user"]);
  AwardDropPanel::showAward(award["drop"]);
  playOn();
}

}  // namespace StoryResumer

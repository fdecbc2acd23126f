// What the scene frame, the home city, the login and the result codes ask of the story.
#include "app/Wiring.h"
#include "view/ResultCodes.h"
#include "view/game/FramePorts.h"
#include "view/game/accomplish/AccomplishAlert.h"
#include "view/login/LoginPorts.h"
#include "view/scene/story/MainLineStory.h"
#include "view/scene/story/StoryPorts.h"
#include "view/scene/story/stage/MainLineScene.h"

namespace {

MainLineStory& story() { return MainLineStory::getInstance(); }

const Wiring kStory([] {
  FramePorts::createStoryBox.wire([](Sprite& chatLayer) { story().init(chatLayer); });
  FramePorts::showStoryBox.wire([](bool shown) {
    story().setVisible(shown);
    if (!shown) story().stop();  // No cut-scene may play on over another scene or the login.
  });
  FramePorts::showStoryButton.wire([](bool shown) { story().openBtn(shown); });
  FramePorts::playStoryStep.wire([](int id) { story().scriptPlayCall(id); });
  FramePorts::playStory.wire([](int id, int chapterId, FramePorts::StoryAwardHandler onAward) {
    story().playStory(id, chapterId, MainLineStory::SceneType::Main, nullptr, std::move(onAward));
  });
  FramePorts::setTaskLine.wire([](const std::string& html) { story().setTaskInfo(html); });
  StoryPorts::showChapterAwards.wire(AccomplishAlert::openAfterChapter);
  LoginPorts::clearStoryLeftovers.wire([] { story().stop(); });
  ResultCodes::clearStaminaCooldown.wire([] { MainLineScene::getInstance().okClearCD(); });
});

}  // namespace

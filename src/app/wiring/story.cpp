// What the home city asks of the story, and the story of the martial record.
#include "app/Wiring.h"
#include "view/game/FramePorts.h"
#include "view/game/accomplish/AccomplishAlert.h"
#include "view/scene/story/MainLineStory.h"
#include "view/scene/story/StoryPorts.h"

namespace {

MainLineStory& story() { return MainLineStory::getInstance(); }

const Wiring kStory([] {
  FramePorts::playStoryStep.wire([](int id) { story().scriptPlayCall(id); });
  FramePorts::playStory.wire([](int id, int chapterId, FramePorts::StoryAwardHandler onAward) {
    story().playStory(id, chapterId, MainLineStory::SceneType::Main, nullptr, std::move(onAward));
  });
  StoryPorts::showChapterAwards.wire(AccomplishAlert::openAfterChapter);
});

}  // namespace

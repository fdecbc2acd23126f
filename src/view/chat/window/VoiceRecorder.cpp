/*
 * Starts a recording on request and ends it when the pointer is released anywhere on the stage or
 * when overTalk() is called directly. The animation doubles as the flag for a running recording,
 * so a second start or a second end returns at once.
 */
#include "view/chat/window/VoiceRecorder.h"

#include "core/ConfigManager.h"
#include "core/GameManager.h"
#include "core/StageArea.h"
#include "core/channel/ITalkChat.h"
#include "platform/display/Stage.h"
#include "ui/base/RSprite.h"
#include "ui/movie/MovieBigImages.h"
#include "ui/sheet/CBigImages.h"

namespace {

constexpr auto kLockTime = 2s;
constexpr int kEndless = 0;

Ref<RSprite> makeAnimation() {
  const auto holder = make<RSprite>();
  const auto sheet = CBigImages::open(*holder, "assets/images/effects/talk/1", {}, {.isFrameData = true});
  holder->addChild(make<MovieBigImages>(sheet, "", 0, 0, kEndless, nullptr, true, false, true)->getRender());
  return holder;
}

}  // namespace

void VoiceRecorder::startTalk(const std::string& place) {
  if (animation_) return;
  animation_ = GameManager::notMouseBox->addChild(makeAnimation(), StageArea::middle());
  release_ = listen(Stage::get(), Stage::kPointerReleased, [this] { overTalk(); });
  ConfigManager::talkChat->Talk(place);
}

void VoiceRecorder::overTalk() {
  if (!animation_) return;
  // Emptied before the discard, so that a nested call already finds the recording over.
  std::exchange(animation_, nullptr)->discard();
  release_.cancel();
  // The timer does nothing when it fires; isLocked() only asks whether it is still running, which
  // gives a lock of two seconds.
  lock_ = after(kLockTime, [] {});
  if (ConfigManager::talkChat) ConfigManager::talkChat->stopTalk();
}

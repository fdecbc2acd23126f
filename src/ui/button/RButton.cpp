#include "ui/button/RButton.h"

#include <cmath>

#include "core/sound/SoundManager.h"
#include "platform/base/Loop.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Graphics.h"
#include "platform/display/Stage.h"

namespace {

constexpr auto kSpringBackDelay = 300ms;
constexpr Rect kAreaWhileLoading{0, 0, 120, 50};
// A button that shows where another was just clicked, as a Start that comes where Collect was once the award is in,
// or Exchange where Receive was, drops the clicks of so long after that click: the second tap of a quick double tap
// was meant for the first button.
constexpr auto kTakenPlaceGuard = 300ms;
constexpr double kSamePlace = 12;  // Device pixels.

// The latest click that a button took: which button, where, when, and when its press began, which a button that holds
// it shares, hearing the same tap.
struct LastClick {
  uint64_t button = 0;
  Point at;
  Duration when{-1h};
  Duration pressed{-1h};
};
LastClick lastClick;
uint64_t buttonsMade = 0;

}  // namespace

bool isWithinTravel(Point press, Point click, int limit) {
  return limit <= 0 || (std::abs(click.x - press.x) < limit && std::abs(click.y - press.y) < limit);
}

RButton::RButton(double x, double y, ClickHandler onClick)
    : face_(add<StateImages>()), onClick_(std::move(onClick)), serial_(++buttonsMade) {
  setPosition(x, y);
  on(Mouse::kDown, [this](const MouseEvent& event) { press(event); });
  if (onClick_) on(Mouse::kClick, [this](MouseEvent& event) { click(event); });
}

void RButton::dispose() {
  onClick_ = nullptr;
  data.reset();
  RUIComponent::dispose();
}

void RButton::setEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  setMouseEvent(enabled, InputOff::kGreyed);
  springBack_.cancel();
  showRestingLook();
}

void RButton::updateBitmapData(Ref<BitmapData> up, Ref<BitmapData> down, Ref<BitmapData> disabled) {
  showPictures({std::move(up), std::move(down), std::move(disabled)});
  face_->render(StateImages::GOTO_OUT);
}

void RButton::showPictures(std::vector<Ref<BitmapData>> pictures) {
  wait_.cancel();
  graphics().clear();
  face_->set(std::move(pictures));
  showRestingLook();
}

void RButton::loadPictures(const StatePaths& paths, StateImages::Source source) {
  graphics().clear().fillRect(kAreaWhileLoading, 0, 0);
  showRestingLook();
  face_->load(paths, source, [this] {
    graphics().clear();
    onLoaderComplete();
  });
}

void RButton::press(const MouseEvent& event) {
  if (!enabled_) return;
  pressedAt_ = event.stage;
  pressedWhen_ = Loop::elapsed();
  if (sound) SoundManager::getInstance().playTexiaoSound("button_click", 1, true, false);
  springBack_.cancel();
  face_->render(StateImages::GOTO_OVER);
  release_ = listen(Stage::get(), Stage::kPointerReleased, [this] {
    if (enabled_) springBack_ = after(kSpringBackDelay, [this] { showRestingLook(); });
  });
}

void RButton::click(MouseEvent& event) {
  if (coolDown_.active()) return;
  const Duration now = Loop::elapsed();
  const Duration since = now - lastClick.when;  // A clock set back, as a test's, leaves no click before it.
  const bool tookItsPlace = lastClick.button != serial_ && lastClick.pressed != pressedWhen_ && since >= 0ms &&
                            since < kTakenPlaceGuard && std::abs(event.stage.x - lastClick.at.x) < kSamePlace &&
                            std::abs(event.stage.y - lastClick.at.y) < kSamePlace;
  if (tookItsPlace) return;
  if (delayed > 0s) coolDown_ = after(delayed, [] {});
  if (!isWithinTravel(pressedAt_, event.stage, moveClickNum)) return;
  lastClick = {serial_, event.stage, now, pressedWhen_};
  const ClickHandler handler = onClick_;  // It may dispose the button.
  handler(event);
}

void RButton::showRestingLook() { face_->render(enabled_ ? StateImages::GOTO_OUT : StateImages::GOTO_DISABLE); }

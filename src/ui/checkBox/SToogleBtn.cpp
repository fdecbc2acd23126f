/*
 * Runs a two-state switch from one press to its release. A press on the knob starts two stage
 * listeners: moves drag the knob and may change the status on the way, and the release settles it
 * at an end. The handler hears of a status only at the release, and only if it differs from the
 * one last reported.
 */
#include "ui/checkBox/SToogleBtn.h"

#include <algorithm>
#include <cmath>

#include "platform/data/Numbers.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"
#include "platform/tween/Tween.h"
#include "ui/base/RFilter.h"
#include "ui/button/PBmpButton.h"

namespace {

constexpr auto kSlideTime = 0.25s;
constexpr int kRestingFrame = 1;
constexpr int kPressedFrame = 2;
constexpr double kTremble = 4;  // A finger that moves no further has tapped.

}  // namespace

SToogleBtn::SToogleBtn(Ref<BitmapData> leftBackground, Ref<BitmapData> rightBackground, Ref<PBmpButton> leftFace,
                       Ref<PBmpButton> rightFace, int faceOffset, std::function<void(Status)> onChange)
    : RSprite(true),
      leftBackground_(std::move(leftBackground)),
      rightBackground_(std::move(rightBackground)),
      leftFace_(std::move(leftFace)),
      rightFace_(std::move(rightFace)),
      onChange_(std::move(onChange)) {
  if (!leftBackground_ || !leftFace_ || !rightFace_) return;
  background_ = add<Bitmap>(leftBackground_);
  // The knob's range, and also the x of the background's middle: a width of 120 gives 60 for both.
  travel_ = leftBackground_->width() / 2;
  knob_ = add<RSprite>(true);
  knob_->addChild(rightFace_)->setX(faceOffset);
  // The left face lies over the right one, so fading it alone swaps the two.
  knob_->addChild(leftFace_)->setX(faceOffset);
  listen(knob_, Mouse::kDown, [this](MouseEvent& event) {
    event.stopImmediatePropagation();
    press();
  });
}

void SToogleBtn::dispose() {
  onChange_ = nullptr;
  RSprite::dispose();
}

void SToogleBtn::setDefaultStatus(Status status) {
  if (!knob_) return;
  Tween::kill(knob_);
  knob_->setX(knobX(status));
  changeTo(status, kRestingFrame);
  // Counts as reported, so a later release is compared with this status and not with an older one.
  reported_ = status;
}

void SToogleBtn::setEnabled(bool enabled) {
  if (enabled) {
    clearFilters();
  } else {
    setFilter(RFilter::COLOR_MATRIX_BW);
  }
  setMouseEvent(enabled, InputOff::kGreyed);
}

void SToogleBtn::press() {
  Tween::kill(knob_);
  moved_ = false;
  move_ = listen(Stage::get(), Stage::kPointerMoved, [this, pressX = mouse().x, startX = knob_->x()] {
    const double travelled = mouse().x - pressX;
    // Once a drag has begun the tremble is no longer tested, so the knob also follows back to
    // within 4 of its start.
    if (!moved_ && std::abs(travelled) <= kTremble) return;
    moved_ = true;
    knob_->setX(std::clamp<double>(startX + travelled, 0, travel_));
    follow();
  });
  release_ = listen(Stage::get(), Stage::kPointerReleased, [this] { letGo(); }, {.once = true});
}

void SToogleBtn::follow() {
  const int middle = toInt(knob_->x() + knob_->width() / 2);
  // With a travel of 60 and a knob 60 wide, x = 31 puts the middle at 61 and selects RT. Exactly
  // on the middle the status stays, so it does not flicker there.
  if (middle != travel_) changeTo(middle > travel_ ? RT : LF, kPressedFrame);
}

void SToogleBtn::letGo() {
  move_.cancel();
  if (!moved_) changeTo(status_ == LF ? RT : LF, kPressedFrame);
  tween(knob_, kSlideTime, {.x = knobX(status_)});
  if (status_ == reported_) return;
  reported_ = status_;
  // The copy keeps the function alive if the handler disposes the toggle, which clears onChange_.
  if (const auto handler = onChange_) handler(status_);
}

void SToogleBtn::changeTo(Status status, int faceFrame) {
  if (status == status_) return;
  status_ = status;
  tween(leftFace_, kSlideTime, {.autoAlpha = status == LF ? 1 : 0});
  (status == LF ? leftFace_ : rightFace_)->gotoAndStop(faceFrame);
  if (rightBackground_) background_->setBitmapData(status == LF ? leftBackground_ : rightBackground_);
}

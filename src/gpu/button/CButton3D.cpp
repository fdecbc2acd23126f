/*
 * Turns a touch down and a touch up into a click and swaps the pictures on the way. A press that
 * passes the enabled and hit area tests records the pointer. The release consumes that record,
 * schedules the return to the up picture, and runs the handler if it lies within the bounds,
 * outside the cooling time and within the allowed travel.
 */
#include "gpu/button/CButton3D.h"

#include <cmath>

#include "core/sound/SoundManager.h"
#include "gpu/base/CMouseEvent3D.h"
#include "gpu/base/CTools3D.h"
#include "platform/display/Stage.h"
#include "platform/texture/PixelHitArea.h"

namespace {

constexpr Duration kDownLookLingers = 300ms;

}  // namespace

// The pictures are stored in the order of Look, whose values index the array.
CButton3D::CButton3D(Ref<Texture> up, Ref<Texture> down, Ref<Texture> disabled, ClickHandler onClick,
                     Ref<PixelHitArea> hitArea)
    : CImageLayer(up),
      looks_{up, down, disabled ? disabled : down},
      onClick_(std::move(onClick)),
      solid_(std::move(hitArea)) {
  using namespace CMouseEvent3D;
  addMouseEvent(*this, this, MouseEvent_Down,
                [this](const CMouseEvent3DValue& touch) { beginPress(touch.localPoint()); });
  addMouseEvent(*this, this, MouseEvent_Up, [this](const CMouseEvent3DValue& touch) { endPress(touch.localPoint()); });
}

void CButton3D::dispose() {
  looks_ = {};
  solid_.reset();
  CImageLayer::dispose();
}

void CButton3D::setEnabled(bool enabled) {
  // Repeating the current state returns here, so it neither drops a press under way nor cuts short
  // the lingering down picture.
  if (std::exchange(enabled_, enabled) == enabled) return;
  // As a classic button does, a disabled one takes no touch: a press on it reaches what lies beneath, such as a map
  // that is dragged, and it poses as no control.
  setMouseEnabled(enabled, InputOff::kGreyed);
  // Without the record a later release does nothing, and without the timer the up picture cannot
  // replace the disabled one.
  pressedAt_.reset();
  restore_.cancel();
  showTexture(looks_[enabled ? GOTO_OUT : GOTO_DISABLE]);
}

void CButton3D::beginPress(Point local) {
  if (!enabled_ || (solid_ && !CTools3D::hitTest(*solid_, local))) return;
  pressedAt_ = Stage::get().designPointer();
  if (sound) SoundManager::getInstance().playTexiaoSound("button_click");
  // A timer left from the previous release would put the up picture back during this press.
  restore_.cancel();
  showTexture(looks_[GOTO_OVER]);
}

void CButton3D::endPress(Point local) {
  if (!pressedAt_) return;
  const Point moved = Stage::get().designPointer() - *std::exchange(pressedAt_, std::nullopt);
  // Scheduled before the tests below, so a release that makes no click also brings the up picture
  // back.
  restore_ = after(kDownLookLingers, [this] { showTexture(looks_[GOTO_OUT]); });
  if (!contentBounds().contains(local) || cooling_.active()) return;

  // The callback is empty because the handle itself is the state: it is active until the cooling
  // time is over.
  if (delayed > 0ms) cooling_ = after(delayed, [] {});
  // With moveClickNum at 10, a travel of 9 on both axes still clicks, while 10 on either axis does
  // not.
  if (moveClickNum <= 0 || (std::abs(moved.x) < moveClickNum && std::abs(moved.y) < moveClickNum)) onClick_(*this);
}

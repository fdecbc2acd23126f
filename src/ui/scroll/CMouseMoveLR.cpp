/*
 * Turns a press into step calls while the pointer moves and at most one swipe call on release.
 */
#include "ui/scroll/CMouseMoveLR.h"

#include <cmath>

#include "platform/display/Stage.h"

namespace {

double pointerX() { return Stage::get().designPointer().x; }

}  // namespace

CMouseMoveLR::CMouseMoveLR(Arg<DisplayObject> display, Action onBack, Action onForward, std::function<void(int)> onStep,
                           int delicacy)
    : onBack_(std::move(onBack)), onForward_(std::move(onForward)), onStep_(std::move(onStep)), delicacy_(delicacy) {
  // The callback holds a reference to this object, which keeps it alive until the display is
  // disposed.
  display->onDispose([self = Ref<CMouseMoveLR>(this)] { self->dispose(); });
  listen(*display, Mouse::kDown, [this] {
    pressX_ = reportedX_ = pointerX();
    press_.begin(*this, [this] { step(); }, [this] { release(); });
  });
}

void CMouseMoveLR::step() {
  const double distance = std::abs(pressX_ - pointerX());
  if (!onStep_ || distance < delicacy_ || std::abs(distance - reportedDistance_) < delicacy_) return;
  // Rounding down keeps the thresholds on multiples of delicacy_: with 20, a distance of 45 is
  // stored as 40, so moving on outwards steps next at 60.
  reportedDistance_ = std::floor(distance / delicacy_) * delicacy_;
  onStep_(pointerX() > std::exchange(reportedX_, pointerX()) ? 1 : -1);
}

void CMouseMoveLR::release() {
  const Action& swipe = pointerX() > pressX_ ? onBack_ : onForward_;
  if (swipe && std::abs(pressX_ - pointerX()) >= delicacy_) swipe();
}

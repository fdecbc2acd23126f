/*
 * Attaches a panel to its holder and hands the seconds to the subclass's shown(), which may start
 * countDown(). A panel that counts must have called addClock() first, because every tick writes to
 * digits_.
 */
#include "view/scene/worldboss/ICDPanel.h"

#include "core/rtools/Format.h"
#include "ui/base/PCountdown.h"
#include "ui/digits/CBmpNumLoad.h"

namespace {

constexpr int kClockDigits = 1;

}  // namespace

void ICDPanel::show(Sprite* holder, double x, double y, int seconds) {
  if (parent() || !holder) return;
  holder->addChild(Ref<ICDPanel>(this), {x, y});
  shown(seconds);
}

void ICDPanel::addClock(Point centre) {
  clockCentre_ = centre;
  digits_ = add<CBmpNumLoad>(RTools::secToClockStr2(0), kClockDigits);
  digits_->centerOn(centre);
}

void ICDPanel::countDown(int seconds, Action onEnd) {
  countdown_ = PCountdown::run(*this, seconds, nullptr, std::move(onEnd), [this](int left) {
    secondsLeft_ = left;
    digits_->update(RTools::secToClockStr2(left));
    // The new text may differ in width, so it is centred again.
    digits_->centerOn(clockCentre_);
  });
}

void ICDPanel::dispose() {
  RSprite::dispose();
  digits_ = nullptr;
  countdown_ = nullptr;
  secondsLeft_ = 0;
}

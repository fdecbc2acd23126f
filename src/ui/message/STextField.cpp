#include "ui/message/STextField.h"

#include <utility>

#include "core/FontManager.h"
#include "platform/tween/Tween.h"
#include "ui/base/RFilter.h"

namespace {

constexpr int kWidth = 500;
constexpr auto kFadeTime = 0.25s;
constexpr auto kStandTime = 2s;

}  // namespace

STextField::STextField(std::string html, double size, uint32_t color)
    : TextField({.size = size, .color = color, .align = TextAlign::Center}) {
  FontManager::setTextField(*this);
  setWidth(kWidth);
  setWordWrap(true);
  setAutoSize(AutoSize::Left);
  setHtml(std::move(html));
  // It floats over any screen, the palest too: a thin border left the yellow text unreadable there.
  setFilter(RFilter::BORDER_BLACK_BOLD);
}

void STextField::goIn() {
  setAlpha(0);
  tween(this, kFadeTime, {.alpha = 1}, {.onComplete = [this] {
          standing_ = true;
          after(kStandTime, [this] { goOut(); });
          emit(Events::kComplete);
        }});
}

void STextField::moveUp(Point to) {
  if (!standing_) return;
  // Pushed past the top of the screen, as above a dialog that leaves little room, it goes now rather than stand cut.
  if (to.y < 0) return goOut();
  move_ = tween(this, kFadeTime, {.x = to.x, .y = to.y});
}

void STextField::moveTo(Point to) {
  if (!standing_) return setPosition(to);
  moveUp(to);
}

void STextField::standAt(Point to) {
  // A move begun before, as a dialog closed, would carry it on past the place it must take now: onto the title of the
  // question that opened next.
  move_.cancel();
  // Pushed past the top of the screen, it goes now rather than stand cut, as when it is moved there.
  if (to.y < 0 && standing_) return goOut();
  setPosition(to);
}

void STextField::goOut() {
  if (!std::exchange(standing_, false)) return;
  tween(this, kFadeTime, {.y = y() - height(), .alpha = 0}, {.onComplete = [this] { discard(); }});
}

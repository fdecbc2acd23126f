/*
 * Rolls queued notices through a clipped bar. roll() takes the whole queue as one text and places
 * it below the view; step() lifts it by one view height, and scrollSideways() then brings its
 * right end into sight before the next step. Once the text has left at the top, roll() looks at
 * the queue again and fades the bar out if nothing waits. over_ tells add() whether it must start
 * a roll or just leave the notice for the running one.
 */
#include "view/chat/RollShow.h"

#include <algorithm>

#include "core/ColorManager.h"
#include "core/GameManager.h"
#include "platform/data/Strings.h"
#include "platform/tween/Tween.h"
#include "ui/loaders/PSwfBitmap.h"

namespace {

constexpr double kCentredWidth = 490;
constexpr double kTop = 130;
constexpr Rect kView{-39, 6, 568, 27};
constexpr size_t kMostJoined = 8;
constexpr auto kFadeTime = 0.3s;
constexpr auto kStepTime = 0.2s;
constexpr auto kPause = 2s;
constexpr double kPixelsPerFrame = 2;

}  // namespace

RollShow::RollShow() {
  setPosition((GameManager::stageWidth - kCentredWidth) / 2, kTop);
  setAlpha(0);
  addImage({kView.x - 46, 0}, "assets/images/ui/chat/rollBG.png")->setAlpha(0.8);
  const auto view = addAt<RSprite>(kView.topLeft());
  view->setClipRect(Rect(0, 0, kView.width, kView.height));
  text_ = view->addLabel({}, "", {.color = ColorManager::TXT_COLOR_WHITE, .size = 20});
}

void RollShow::add(std::string html) {
  if (!isShow_) return;
  queue_.push_back(std::move(html));
  if (over_) roll();
}

void RollShow::setIsShow(bool isShow) {
  isShow_ = isShow;
  if (!isShow) clear();
}

void RollShow::clear() {
  queue_.clear();
  over_ = true;
  next_.cancel();
  fade_.cancel();
  setAlpha(0);
  removeFromParent();
}

void RollShow::roll() {
  over_ = queue_.empty();
  if (over_) {
    fade_ = tween(this, kFadeTime, {.alpha = 0}, {.onComplete = [this] { removeFromParent(); }});
    return;
  }
  if (!parent()) GameManager::notMouseBox->addChild(this);
  fade_ = tween(this, kFadeTime, {.alpha = 1});

  // At most eight waiting notices are joined; those after the eighth are dropped.
  queue_.resize(std::min(queue_.size(), kMostJoined));
  text_->setHtml(join(std::exchange(queue_, {}), " ;  "));
  text_->setPosition(0, kView.height);
  step();
}

void RollShow::step() {
  const auto arrived = [this] {
    // A text 24 high goes from 27 to 0, where it pauses, and then to -27, where it is out of
    // sight.
    if (-text_->y() >= text_->textHeight()) return roll();
    next_ = after(kPause, [this] { scrollSideways(); });
  };
  next_ = tween(text_, kStepTime, {.y = text_->y() - kView.height}, {.onComplete = arrived});
}

void RollShow::scrollSideways() {
  next_ = onFrame([this] {
    // A text 700 wide moves 66 frames, until its x is -132 and its end meets the view's edge at
    // 568. One that fits does not move.
    if (text_->x() + text_->width() > kView.width) return text_->moveBy(-kPixelsPerFrame, 0);
    next_ = after(kPause, [this] { step(); });
  });
}

/*
 * Runs the life of a reusable tip panel: `show` fills the element, places the panel and watches
 * for taps, and `hide` takes it off the screen but keeps it for the next opening. If a time is
 * set, hiding also starts a countdown to disposal, which the next `show` cancels. The element must
 * be added before the first `show`.
 */
#include "ui/tips/BasicTips.h"

#include "core/GameManager.h"
#include "platform/display/Stage.h"
#include "ui/button/PSwfButClass.h"
#include "ui/tips/TipsBgContainer.h"

namespace {

constexpr Point kCloseFromTopRight{-65, 5};

}  // namespace

BasicTips::BasicTips() : closeButton_(add<PSwfButClass>("assets/images/button/tips_close_", [this] { hide(); })) {}

void BasicTips::dispose() {
  disposed_ = true;
  data_ = {};
  element_.reset();
  removeFromParent();
  CTipsBox::dispose();
}

void BasicTips::addElement(Ref<TipsElements> element) {
  removeChild(element_);
  element_ = std::move(element);
  // At the bottom, so that the close button stays above it.
  addChildAt(element_, 0);
}

void BasicTips::show(const TipsRecord& data) {
  data_ = data;
  // The element is filled before the placing, which reads its width and height.
  element_->update(data_);
  prepareShow();
  initBtnClosePosition();
  initPosition();
  GameManager::gameBox->addChild(this);
  // Otherwise the countdown from the last hiding would dispose the panel while it is open.
  autoDispose_.cancel();
  watchTaps([this] {
    if (parent() && !hitTestPoint(Stage::get().pointer())) hide();
  });
}

void BasicTips::hide() {
  // A disposed panel must not start a new countdown.
  if (disposed_) return;
  stopWatchingTaps();
  if (element_) element_->clear();
  prepareHide();
  removeFromParent();
  if (autoDisposeTime_) autoDispose_ = after(*autoDisposeTime_, [this] { dispose(); });
}

// Clearing the time stops later hidings from starting a countdown; cancelling ends one already
// running.
void BasicTips::closeAutoDispose() {
  autoDisposeTime_.reset();
  autoDispose_.cancel();
}

Ref<TipsContainerScalabel> BasicTips::addScrollingBody() {
  const auto background = make<TipsBgContainer>();
  addElement(background);
  return background->append<TipsContainerScalabel>();
}

// By the element alone: the close button is wider than its picture while that is loading.
void BasicTips::initPosition() { placeAt(GameManager::gameBox->mouse(), {element_->width(), element_->height()}); }

void BasicTips::initBtnClosePosition() { closeButton_->setPosition(Point(element_->width(), 0) + kCloseFromTopRight); }

/*
 * Keeps one amount that moves in whole units between 0 and the largest multiple of the unit within
 * the maximum. Arrows, maximum button and swipe work out the new amount with the same static rules
 * and hand it to setNum, which stores it, redraws and tells the listeners.
 */
#include "view/ui/allianceActivity/market/MarketSelectNumPanel.h"

#include <cmath>

#include "platform/data/Strings.h"
#include "platform/display/InputEvents.h"
#include "ui/button/CRightLeftButton.h"
#include "ui/button/PBmpButton.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/sheet/CBigImages.h"

namespace {

constexpr double kSwipeStep = 20;
constexpr double kArrowsApart = 145;
constexpr double kMaxGap = 12;

}  // namespace

// Whole-number division drops the rest: a maximum of 57 and a unit of 10 give 50. A unit of 0 or
// less gives 0 and is never divided by.
int MarketSelectNumPanel::largest(int unit, int maximum) { return unit <= 0 ? 0 : maximum / unit * unit; }

int MarketSelectNumPanel::stepUp(int amount, int unit, int maximum) {
  // With 57 and a unit of 10, 40 goes to 50, and 50 stays at 50 because 60 would be over.
  return amount + unit > maximum ? largest(unit, maximum) : amount + unit;
}

int MarketSelectNumPanel::stepDown(int amount, int unit) { return std::max(0, amount - unit); }

MarketSelectNumPanel::MarketSelectNumPanel(Ref<CBigImages> sheet, int unit, int maximum)
    : RSprite(true), unit_(unit), maximum_(maximum) {
  // The amount stands between the arrows, and the maximum button past the right one: laid over an arrow, it would
  // take the arrow's taps.
  const auto back = addPicture({}, sheet, "bg_select");
  arrows_ = addAt<CRightLeftButton>(
      {0, 4}, kArrowsApart, [this] { setNum(stepUp(num_, unit_, maximum_)); },
      [this] { setNum(stepDown(num_, unit_)); });
  const double amountAt = (arrows_->width() - kArrowsApart) / 2;
  back->setPosition(amountAt, 0);
  text_ =
      addLabel({amountAt, 8}, "0", {.color = 0x530E06, .size = 26, .width = back->width(), .align = TextAlign::Center});
  max_ = addAt<PBmpButton>({arrows_->width() + kMaxGap, 0}, sheet, "btn_max_",
                           [this] { setNum(largest(unit_, maximum_)); });
  // Sets the buttons without setNum, so making the chooser raises no event.
  showSteps();
  on(Mouse::kDown, [this](MouseEvent& event) { swipedFrom_ = event.design.x; });
  on(Mouse::kMove, [this](MouseEvent& event) {
    if (!event.buttonDown) return;
    // One move may cover several steps: 45 to the right makes two steps of 20 and leaves 5 towards
    // the next.
    while (std::abs(event.design.x - swipedFrom_) >= kSwipeStep) {
      const bool right = event.design.x > swipedFrom_;
      swipedFrom_ += right ? kSwipeStep : -kSwipeStep;
      setNum(right ? stepUp(num_, unit_, maximum_) : stepDown(num_, unit_));
    }
  });
}

void MarketSelectNumPanel::update(int unit, int maximum) {
  unit_ = unit;
  maximum_ = maximum;
  setNum(0);
}

// Takes the amount as it is; the callers keep it in range. The event comes last, so listeners
// already read the new amount.
void MarketSelectNumPanel::setNum(int amount) {
  num_ = amount;
  text_->setHtml(concat(num_));
  showSteps();
  emit(Events::kChange);
}

// A step that would change nothing greys and takes no tap: down at 0, up and the maximum at the most.
void MarketSelectNumPanel::showSteps() {
  const bool most = num_ >= largest(unit_, maximum_);
  arrows_->ButtonLeft()->setEnabled(num_ > 0);
  arrows_->ButtonRight()->setEnabled(!most);
  max_->setEnabled(!most);
}

/*
 * Shows a level and moves its bar through a queue of targets. setData stores the answer, has
 * AcuRules::planBar work out the targets from the level and target reached before, and nextStep
 * runs them one tween at a time. levelShown_ and lastTarget_ carry over between answers, so the
 * next plan continues from the last. initPanel has to come before setData.
 */
#include "view/scene/hospital/ProgressPanel.h"

#include "platform/data/Strings.h"
#include "ui/base/RFilter.h"
#include "ui/movie/PMovieClip.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/hospital/AcuRules.h"

namespace hospital {
namespace {

constexpr Point kBarAt{35, 12};
constexpr Point kCircleAt{1, 1};
constexpr Point kLevelAt{5, 2};
constexpr LabelStyle kLevelStyle{
    .color = 0xFFEA00, .size = 24, .width = 30, .align = TextAlign::Center, .outline = RFilter::BORDER_BLACK};
constexpr Point kTwinkleAt{-15, -10};
constexpr Duration kStepTime = 1s;

}  // namespace

void ProgressPanel::dispose() {
  RSprite::dispose();
  sheet_ = nullptr;
  bar_ = circle_ = nullptr;
  level_ = nullptr;
  twinkle_ = nullptr;
  data_ = {};
  levelShown_ = 0;
  lastTarget_ = 0;
  steps_.clear();
  twinkling_ = false;
}

void ProgressPanel::initPanel(Arg<CBigImages> sheet) {
  sheet_ = sheet.get();
  addPicture({}, sheet_, "loading_1");
  bar_ = addPicture(kBarAt, sheet_, "loading_2");
  bar_->setScaleX(0);
  circle_ = addAt<Bitmap>(kCircleAt);
  level_ = addLabel(kLevelAt, "", kLevelStyle);
  twinkle_ = addAt<PMovieClip>(kTwinkleAt, "assets/images/swf/texiao/hospital/twinkle.swf", 0, 0, 1, [this] {
    twinkling_ = false;
    twinkle_->setVisible(false);
  });
  twinkle_->setVisible(false);
}

double ProgressPanel::barScale() const { return bar_ ? bar_->scaleX() : 0; }

void ProgressPanel::setData(const BarData& data) {
  // A tween still running would, on completing, take steps from the new queue.
  move_.cancel();
  data_ = data;
  const AcuRules::BarPlan plan = AcuRules::planBar(data.level, data.need, data.cur, levelShown_, lastTarget_);
  steps_.assign(plan.steps.begin(), plan.steps.end());
  if (plan.showLevelNow) showLevel();
  nextStep();
}

void ProgressPanel::nextStep() {
  if (steps_.empty()) return;
  const double target = steps_.front();
  steps_.pop_front();
  // Holds the goal of the running move, not the bar's place, so an answer that interrupts it is
  // planned from that goal.
  lastTarget_ = target;
  move_ = tween(bar_, kStepTime, {.scaleX = target}, {.ease = Ease::Linear, .onComplete = [this] {
                                                        // Given the steps 1 and 0.4, the bar fills in one
                                                        // second, drops to 0, shows the new level with a
                                                        // twinkle, and then moves to 0.4 in another second.
                                                        if (steps_.empty()) return;
                                                        bar_->setScaleX(0);
                                                        lastTarget_ = 0;
                                                        showLevel();
                                                        play();
                                                        nextStep();
                                                      }});
}

void ProgressPanel::showLevel() {
  levelShown_ = data_.level;
  level_->setText(concat(data_.level));
  circle_->setBitmapData(sheet_->getBitmapData(concat("circle_", data_.color)));
}

void ProgressPanel::play() {
  // A request is dropped, not queued, while the movie has no clip or is still twinkling.
  if (!twinkle_->getMC() || twinkling_) return;
  twinkling_ = true;
  twinkle_->setVisible(true);
  twinkle_->play();
}

}  // namespace hospital

/*
 * Shows the seconds left as a bar and a clock, driven by a countdown that updateBar replaces and
 * that is handed onElapsed.
 */
#include "view/scene/story/stage/MainLineCDBar.h"

#include <algorithm>

#include "core/rtools/Format.h"
#include "ui/base/PCountdown.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/progress/ProgressBarRed.h"
#include "ui/sheet/CBigImages.h"

namespace {

constexpr Point kClearAt{392, 12};
constexpr int kIdleTotal = 10;

}  // namespace

MainLineCDBar::MainLineCDBar(CBigImages& sheet, Action onClear, Action onElapsed)
    : RSprite(true), onElapsed_(std::move(onElapsed)), bar_(add<ProgressBarRed>(0, 0, true)) {
  bar_->updateBarImgURL("assets/images/img/progressBar/bar_blue.png");
  bar_->setOpenTexiao(false);
  bar_->setBgMsg(sheet.getBitmapData("cd_font"));
  addAt<PSwfLoaderButton>(kClearAt, StatePaths{"assets/images/button/btn_cd1.swf", "assets/images/button/btn_cd2.swf"},
                          std::move(onClear));
  updateBar(0, 0);
}

void MainLineCDBar::updateBar(int sec, int maxSec) {
  // Stopped first, or the old countdown would go on writing its own time to the same bar.
  if (countdown_) countdown_->stop();
  // With no time left maxSec is ignored, so updateBar(0, 0) draws 0 of 10 and starts no countdown.
  if (sec <= 0) return bar_->update(0, kIdleTotal, RTools::secToClockStr2(0));
  countdown_ = PCountdown::run(*this, sec, nullptr, onElapsed_, [this, maxSec](int left) {
    left = std::max(left, 0);
    bar_->update(left, maxSec, RTools::secToClockStr2(left));
  });
}

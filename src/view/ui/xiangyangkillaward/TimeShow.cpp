/*
 * Shows a caption and a clock, and swaps the countdown on each update so that one at a time drives
 * the clock.
 */
#include "view/ui/xiangyangkillaward/TimeShow.h"

#include <algorithm>

#include "core/rtools/Format.h"
#include "ui/base/PCountdown.h"
#include "ui/sheet/CBigImages.h"

namespace xiangyangkillaward {

namespace {

constexpr uint32_t kClockColor = 0x10FEC4;
const GlowFilter kOutline{0x000000, 1, 2, 2, 4};

}  // namespace

TimeShow::TimeShow(const Ref<CBigImages>& sheet, Action onEnd) : onEnd_(std::move(onEnd)) {
  const auto label = addPicture({}, sheet, "竞标剩余时间");
  clock_ = addLabel({label->width() + 8, 2}, "00:00:00", {.color = kClockColor, .size = 24, .outline = kOutline});
}

void TimeShow::update(int seconds) {
  // An update of 3, of 0 or of a negative number runs for 10 seconds.
  seconds = std::max(seconds, kShortest);
  clock_->setText(RTools::secToClockStr(seconds));
  // A countdown left running would go on writing its own time to the same clock.
  if (countdown_) countdown_->dispose();
  countdown_ = PCountdown::run(*this, seconds, nullptr, onEnd_,
                               [this](int left) { clock_->setText(RTools::secToClockStr(std::max(left, 0))); });
}

}  // namespace xiangyangkillaward

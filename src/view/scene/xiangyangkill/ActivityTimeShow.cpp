/*
 * Writes the remaining time into a clock that a countdown refreshes, and calls the scene's
 * timeOver when it runs out. Picture and clock are made by the first update and reused by later
 * ones.
 */
#include "view/scene/xiangyangkill/ActivityTimeShow.h"

#include <algorithm>

#include "core/rtools/Format.h"
#include "ui/base/PCountdown.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/xiangyangkill/CounterShow.h"
#include "view/scene/xiangyangkill/XiangYangKillScene.h"

namespace xiangyangkill {

namespace {

const GlowFilter kOutline{0x000000, 1, 3, 3, 4};

}  // namespace

ActivityTimeShow::ActivityTimeShow(Ref<CBigImages> sheet) : sheet_(std::move(sheet)) {}

void ActivityTimeShow::update(int seconds) {
  if (!clock_) {
    const auto label = addPicture({}, sheet_, "活动剩余时间");
    clock_ = addLabel({label->width() + 8, (label->height() - CounterShow::kSize * 1.3) / 2}, {},
                      {.color = CounterShow::kColor, .size = CounterShow::kSize, .outline = kOutline});
  }
  // The running countdown has to go first, or the old one would keep writing to the same clock and
  // end the defence at its own time.
  if (countdown_) countdown_->dispose();
  seconds = std::max(seconds, kShortest);
  clock_->setText(RTools::secToClockStr(seconds));
  countdown_ = PCountdown::run(
      *this, seconds, nullptr, [] { XiangYangKillScene::getInstance().timeOver(); },
      [this](int left) { clock_->setText(RTools::secToClockStr(std::max(left, 0))); });
}

}  // namespace xiangyangkill

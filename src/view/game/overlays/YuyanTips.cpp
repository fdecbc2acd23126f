/*
 * Runs a round that repeats itself: wait, choose a hint, slide the strip in, hold it, slide it out
 * and wait again. startTime leads to show, show to build once the sheet is open, and build to
 * close, which calls startTime. next_ holds whichever wait is running, the one before a hint or
 * the one before its end.
 */
#include "view/game/overlays/YuyanTips.h"

#include <algorithm>

#include "core/GameManager.h"
#include "model/UserDataManager.h"
#include "model/rtools/Markup.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/player/YuyanTipsTb.h"
#include "platform/base/Random.h"
#include "platform/tween/Tween.h"
#include "ui/button/PBmpButton.h"
#include "ui/sheet/CBigImages.h"

namespace {

constexpr Point kCloseButton{843, 90};
constexpr Point kHint{240, 100};
constexpr LabelStyle kHintStyle{.width = 590, .wrap = true};
constexpr double kAwayX = -920;
constexpr double kAboveBottom = 223;
constexpr auto kSlideTime = 0.3s;

}  // namespace

std::string YuyanTips::chooseHint(int level) {
  auto pool = queryTb<YuyanTipsTb>("SELECT * FROM t_system_wangyuyan WHERE type = 0 AND level <= ? AND end_level >= ?",
                                   {level, level});
  std::erase_if(pool, [](const auto& row) { return row->desc.empty(); });
  const auto isOlder = [level](const auto& row) { return row->level < level; };
  // The query lets no row above the level through, so the rows that aren't older begin at exactly
  // this level. At level 30, rows from 10, 25 and 30 leave just the last; with only 10 and 25,
  // both stay in the draw.
  if (!std::ranges::all_of(pool, isOlder)) std::erase_if(pool, isOlder);
  return pool.empty() ? "" : RTools::changeToHtmlTxt(pool[Random::below(pool.size())]->desc);
}

void YuyanTips::initTime(Duration showPeriod, Duration closePeriod) {
  showPeriod_ = showPeriod;
  closePeriod_ = closePeriod;
}

void YuyanTips::startTime() {
  next_ = after(showPeriod_, [this] { show(); });
}

void YuyanTips::show() {
  stopTime();
  const std::string hint = chooseHint(UserDataManager::getInstance().level);
  // With no hint for this level the round goes on, and the level is read afresh after the next
  // wait.
  if (hint.empty()) return startTime();
  sheet_ = CBigImages::open(*this, "assets/images/game/yuyanTips/yuyanTips", [this, hint] { build(hint); });
}

void YuyanTips::build(const std::string& hint) {
  // The stay is counted from here, so the time the sheet takes to open doesn't shorten it.
  next_ = after(closePeriod_, [this] { close(); });
  addPicture({0, 0}, sheet_, "bg_panel");
  addAt<PBmpButton>(kCloseButton, sheet_, "btn_close_", [this] { close(); });
  addLabel(kHint, hint, kHintStyle);
  setPosition(kAwayX, GameManager::stageHeight - kAboveBottom);
  GameManager::gameBox->addChild(this);
  tween(this, kSlideTime, {.x = 0});
}

void YuyanTips::close() {
  // The next wait starts together with the slide, so its 0.3 seconds are part of showPeriod_.
  startTime();
  tween(this, kSlideTime, {.x = kAwayX}, {.onComplete = [this] {
          removeFromParent();
          // The strip keeps its parts until it is out of sight; build adds new ones for each hint.
          disposeChildren();
          if (sheet_) sheet_->dispose();
        }});
}

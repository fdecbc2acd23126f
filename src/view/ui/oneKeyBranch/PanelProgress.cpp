/*
 * Shows the time left of a run and passes both ways of ending it to OneKeyBranchUI: the button
 * emits ONEKEY_KILL_CD, and the countdown's end calls ProgressFinishCall.
 */
#include "view/ui/oneKeyBranch/PanelProgress.h"

#include "core/rtools/Format.h"
#include "ui/base/PCountdown.h"
#include "ui/button/PBmpButton.h"
#include "view/ui/oneKeyBranch/OneKeyBranchUI.h"

namespace oneKeyBranch {

PanelProgress::PanelProgress(int seconds) : RSprite(true) {
  const auto& sheet = OneKeyBranchUI::getInstance().bigImages();
  // Without the sheet the view stays empty and no countdown starts, so ProgressFinishCall is not
  // reached from here.
  if (!sheet) return;
  addPicture({20, 20}, sheet, "一键挑战中");
  addPicture({20, 110}, sheet, "剩余时间");
  const auto clock =
      addLabel({180, 104}, RTools::secToClockStr(std::max(seconds, 0)), {.color = 0x5DB10A, .size = 32, .bold = true});
  addAt<PBmpButton>({200, 220}, sheet, "直接完成", [this] { emit(OneKeyBranchUI::ONEKEY_KILL_CD); });
  // The end comes as a later turn, once this view is in place.
  clock_ = make<PCountdown>(*this, seconds, clock,
                            guard([this] { after(0ms, [] { OneKeyBranchUI::getInstance().ProgressFinishCall(); }); }));
  clock_->start();
}

}  // namespace oneKeyBranch

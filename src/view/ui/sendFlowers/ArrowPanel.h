// The pop-up of one reward tier: what the tier gives, and, by its mode, a claim button that calls back with the tier.
// It opens at once; the scratch tickets use it as a mere preview:
//
//   ArrowPanel(drops, -1, ArrowPanel::kPreview, {}, 0, text);
#pragma once

#include <functional>
#include <string>

#include "model/drop/DropRecord.h"
#include "platform/base/Ref.h"

class PAlertPanel;

class ArrowPanel {
 public:
  static constexpr int kPreview = 0;  // Not reached yet, or only shown: no button, a tap beside the rewards closes it.
  static constexpr int kClaimable = 1;  // Reached and not claimed: the claim button calls `backFun(btnNum)`.
  static constexpr int kClaimed = 2;    // The claim button is shown disabled.
  static constexpr int kNoBless = -1;   // Shows `str` under the check-award title in place of the blessing line.

  ArrowPanel(DropList dataArr, int bless, int btnType, std::function<void(int)> backFun = {}, int btnNum = 0,
             std::string str = {});

  // The pop-up, or none when the mode is unknown or there is nothing to show.
  const Weak<PAlertPanel>& alert() const { return alert_; }

 private:
  Weak<PAlertPanel> alert_;
};

// The left column of the role and training tabs: the three line-up positions, and the button for the other disciples.
#pragma once

#include "view/ui/dizi/widgets/ZhenweiTab.h"

class PAlertPanel;

class DiziLfCtrlPanel : public RSprite {
 public:
  // Where the tutorial's arrow points at the second position: at its right edge, with the bubble beside it, or up at
  // its foot, with the bubble below it over the third.
  static constexpr Point kGuideTip{106, 185};
  static constexpr Point kGuideTipBelow{55, 229};
  static constexpr Point kThirdGuideTip{106, 310};  // At the third's right edge.

  // `onAddDizi` gets the empty position that the player has agreed to fill.
  explicit DiziLfCtrlPanel(Action onOthers = {}, std::function<void(int position)> onAddDizi = {});
  void dispose() override;

  // Its keys are "1" to "3".
  ZhenweiTab& tabZhenwei() const { return *tabs_; }

 private:
  void choose(int position);

  std::function<void(int position)> onAddDizi_;
  Ref<ZhenweiTab> tabs_;
  Weak<PAlertPanel> question_;  // Whether to fill an empty position: it goes with the screen.
};

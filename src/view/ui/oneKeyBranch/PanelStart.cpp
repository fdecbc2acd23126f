/*
 * Draws the hint and a button that merely emits ONEKEY_START; OneKeyBranchUI listens for it,
 * checks the quest and sends the request.
 */
#include "view/ui/oneKeyBranch/PanelStart.h"

#include "ui/button/PBmpButton.h"
#include "view/ui/oneKeyBranch/OneKeyBranchUI.h"

namespace oneKeyBranch {

PanelStart::PanelStart(bool canStart) : RSprite(true) {
  const auto& sheet = OneKeyBranchUI::getInstance().bigImages();
  if (!sheet) return;
  addPicture({20, 20}, sheet, "尚未开始小提示");
  const auto start =
      addAt<PBmpButton>({200, 220}, sheet, "开始一键挑战", [this] { emit(OneKeyBranchUI::ONEKEY_START); });
  start->setEnabled(canStart);
}

}  // namespace oneKeyBranch

/*
 * Places the back button and the row of shortcuts by their distance from the right edge of the
 * shown stage, which is read once, at construction.
 */
#include "view/scene/yunbiao/Down.h"

#include "core/GameManager.h"
#include "core/StageArea.h"
#include "core/scene/Screens.h"
#include "ui/button/PBmpButton.h"
#include "view/game/bars/tools/BottomButtonList.h"
#include "view/scene/yunbiao/YunbiaoScene.h"

namespace yunbiao {
namespace {

constexpr double kBackFromRight = 110;
constexpr double kShortcutsRight = 120;  // The row ends left of the back button.
constexpr double kShortcutsBottom = 125;

}  // namespace

Down::Down() : RSprite(true) {
  const double right = StageArea::shown().width;
  addAt<PBmpButton>({right - kBackFromRight, 20}, YunbiaoScene::getInstance().bigImage(), "else/button_back_",
                    Screens::opener(GameManager::MAIN));
  // On a stage 1280 wide the row is anchored at 1160, ten short of the back button at 1170.
  addAt<BottomButtonList>({right - kShortcutsRight, kShortcutsBottom}, std::vector<int>{1, 0, 1, 1, 1, 1});
}

}  // namespace yunbiao

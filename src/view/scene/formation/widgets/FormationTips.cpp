/*
 * Opens two tips on the scene's top layer, one with a formation's totals and one that explains the
 * stars. Both start from `openTip`, which makes a press outside the tip remove it.
 */
#include "view/scene/formation/widgets/FormationTips.h"

#include <algorithm>

#include "core/ColorManager.h"
#include "core/GameManager.h"
#include "core/Lan.h"
#include "platform/display/Stage.h"
#include "ui/base/OwnSheet.h"
#include "view/scene/formation/FormationLook.h"
#include "view/scene/formation/FormationScene3D.h"
#include "view/scene/formation/widgets/StarList.h"

namespace {

enum Text { kStarHelp = 70018, kTotalsTitle = 70019 };

constexpr char kBackdrop[] = "九宫格tip";
constexpr Rect kTotalsBox{0, 0, 205, 270};
constexpr Rect kStarHelpBox{0, 0, 420, 140};
constexpr int kStarRowPitch = 25;
constexpr double kTipsMargin = 15;

Ref<CSprite3D> openTip(Point at) {
  const auto tip = FormationScene3D::current().topLayer().addAt<CSprite3D>(at);
  OwnSheet::declare(*tip);
  tip->listen(Stage::get(), Stage::kPointerPressed, [&tip = *tip](const MouseEvent& press) {
    // The test takes stage coordinates, as the press may land anywhere on the stage. A press on
    // the tip leaves it open.
    if (!tip.hitTestPoint(press.stage, false)) tip.discard();
  });
  return tip;
}

}  // namespace

// `at` is the top left corner. In a window 1000 wide, x goes no further than 1000 - 205 - 15 =
// 780.
void STips::show(const OpenFormation& formation, Point at, bool flipped) {
  // Whole on the screen, the tips' margin inside its right edge, on a screen narrower than the one it was placed for.
  at.x = std::min(at.x, GameManager::windowsWidth - kTotalsBox.width - kTipsMargin);
  const auto tip = openTip(at);
  const auto backdrop = addStretchedFrame(*tip, kTotalsBox, kBackdrop, {55, 20, 10, 20});
  if (flipped) {
    backdrop->setScaleY(-1);
    // Mirroring turns the picture upwards from its origin, so it moves down by its height to cover
    // the box again. The text is a separate child and stays upright.
    backdrop->setY(kTotalsBox.height);
  }
  addText(*tip, {10, 25}, Lan::t(kTotalsTitle) + "<br/>" + formation.effect.totalsHtml("  "),
          {.color = ColorManager::TXT_COLOR_WHITE, .size = 22, .width = 188, .leading = 3});
}

void SStarTips::show(Point bottomRight) {
  // From the given corner back to the top left: (500, 400) becomes (80, 260).
  const auto tip = openTip(bottomRight - Point(kStarHelpBox.width, kStarHelpBox.height));
  addStretchedFrame(*tip, kStarHelpBox, kBackdrop, {15, 20, 10, 20});
  // Rows of one, two and three stars, at y 10, 35 and 60.
  for (int row = 0; row < 3; ++row)
    tip->addAt<StarList>({10, 10 + row * kStarRowPitch}, true, true)->updateStar(row + 1);
  addText(*tip, {90, 10}, Lan::t(kStarHelp), {.color = ColorManager::TXT_COLOR_WHITE, .size = 22, .width = 324});
}

/*
 * Dims the game area by drawing one shade with the holes in the same fill.
 */
#include "ui/base/PMaskScreen.h"

#include "core/GameManager.h"

namespace {

constexpr double kShadeAlpha = 0.6;

}  // namespace

PMaskScreen::PMaskScreen(const std::vector<Rect>& holes, bool catchAll) : RSprite(true) {
  const Rect screen{0, 0, GameManager::windowsWidth, GameManager::windowsHeight};
  graphics().beginFill(0x000000, kShadeAlpha).drawRect(screen);
  for (const Rect& hole : holes) graphics().drawRect(hole);
  graphics().endFill();
  // Unseen at alpha 0, it also covers the holes, so a press there stays here.
  if (catchAll) graphics().fillRect(screen, 0x000000, 0);
}

/*
 * Adopts the shared RolePlayer figure and limits the holder's own y to one page either way.
 */
#include "view/scene/pagoda/tower/PlayerHolder.h"

#include "view/scene/pagoda/tower/RolePlayer.h"

PlayerHolder::PlayerHolder() : RSprite(false) { addChild(&RolePlayer::getInstance()); }

void PlayerHolder::updateYPosByStep(double dy) {
  // The running sum is not clamped: 900 down and 300 back gives 600, and the figure is visible
  // again.
  yMoved += dy;
  if (yMoved >= kPage) {
    setY(kPage);
    setVisible(false);
  } else if (yMoved <= -kPage) {
    setY(-kPage);
    setVisible(false);
  } else {
    setY(yMoved);
    setVisible(true);
  }
}

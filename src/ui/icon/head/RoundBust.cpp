/*
 * Shows a bust through a mask made of a circle and a rectangle over its upper part, which lets the
 * head rise above the frame; setIcon changes the picture and keeps position, scale and mask.
 */
#include "ui/icon/head/RoundBust.h"

#include "platform/data/Strings.h"
#include "platform/display/Shape.h"
#include "ui/loaders/CSpriteImageCache.h"

namespace {

constexpr double kRadius = 97;
constexpr Rect kHeadroom{-50, -55, 270, 150};

}  // namespace

RoundBust::RoundBust(Point frameCenter, Point bustAt, double bustScale) : bust_(addAt<CSpriteImageCache>(bustAt)) {
  bust_->setScale(bustScale);
  const auto outline = add<Shape>(kHeadroom);
  outline->graphics().beginFill(0).drawCircle(frameCenter.x, frameCenter.y, kRadius).endFill();
  bust_->setMask(outline);
}

void RoundBust::setIcon(int iconId) { bust_->update(concat("assets/images/npc/busts/", iconId, ".png")); }

/*
 * Opens a box with both sides rounded up to even numbers, 301 becoming 302, and tests taps against
 * that rounded size.
 */
#include "ui/tips/PTips.h"

#include "core/GameManager.h"

PTips::PTips(Ref<DisplayObject> content, int width, int height) : CTipBGBox(width + width % 2, height + height % 2) {
  const Rect box{0, 0, this->width(), this->height()};
  addChild(std::move(content));
  placeAt(GameManager::gameBox->mouse() - Point(2, 2), box.size());
  GameManager::gameBox->addChild(this);
  watchTaps([this, box] {
    if (!box.contains(mouse())) close();
  });
}

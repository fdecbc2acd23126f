/*
 * Draws the list into a bitmap laid over it at the same position, then turns and fades that copy
 * while the list can be refilled.
 */
#include "view/ui/forge/common/PagerEffect.h"

#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Sprite.h"

void PagerEffect::show(Arg<DisplayObject> list, bool isLeft) {
  // A detached list has no parent to hold the copy, and an empty one would give a bitmap of no
  // size.
  if (!list->parent() || list->bounds().isEmpty()) return;
  const auto pixels = make<BitmapData>(static_cast<int>(list->width()), static_cast<int>(list->height()));
  pixels->draw(list);
  Bitmap& page = *list->parent()->addAt<Bitmap>(list->position(), pixels);
  page.tween(page, 0.7s, {.rotation = isLeft ? 45 : -45, .alpha = 0},
             {.delay = 0.2s, .onComplete = [&page] { page.discard(); }});
}

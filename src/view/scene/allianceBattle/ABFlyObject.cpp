/*
 * Carries a picture across the message layer on a curve and discards it on landing. The start, the
 * bend and the end are given on the stage, so each is converted to the layer's coordinates, in
 * which the object moves.
 */
#include "view/scene/allianceBattle/ABFlyObject.h"

#include "core/GameManager.h"
#include "platform/display/Sprite.h"

Ref<ABFlyObject> ABFlyObject::fly(Arg<DisplayObject> picture, Point from, Point to) {
  const Ref<Sprite>& layer = GameManager::notMouseBox;
  const auto flying = layer->add<ABFlyObject>();
  flying->setPosition(layer->globalToLocal(from));
  flying->addChildAt(picture, flying->numChildren());
  const Point end = layer->globalToLocal(to), bend = layer->globalToLocal(kBend);
  flying->tween(flying, kFlight, {.x = end.x, .y = end.y},
                {.ease = Ease::Linear, .controls = {bend}, .onComplete = [weak = Weak<ABFlyObject>(flying)] {
                   // Weak, so the tween's callback doesn't itself keep the object alive.
                   if (const auto landed = weak.lock()) landed->discard();
                 }});
  return flying;
}

/*
 * Wraps a touch listener so that the handler gets the object listened on and the touch in design
 * pixels, with fractions cut off: 10.9 becomes 10.
 */
#include "gpu/base/CMouseEvent3D.h"

Handle CMouseEvent3D::addMouseEvent(Object& owner, Arg<DisplayObject> object, EventType<MouseEvent> type,
                                    Handler handler) {
  return owner.listen(object, type, [&target = *object, handler = std::move(handler)](MouseEvent& touch) {
    handler({target, static_cast<int>(touch.design.x), static_cast<int>(touch.design.y)});
  });
}

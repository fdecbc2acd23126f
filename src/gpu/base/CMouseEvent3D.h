// The two moments of a touch on the GPU layer. The release comes to the object that was pressed, wherever it happens.
//
//   press_ = CMouseEvent3D::addMouseEvent(*this, book, CMouseEvent3D::MouseEvent_Down, [this] { lift(); });
#pragma once

#include "core/AdaptiveHandler.h"
#include "platform/display/DisplayObject.h"

struct CMouseEvent3DValue {
  Point localPoint() const { return target.designToLocal({stageX, stageY}); }
  int localX() const { return static_cast<int>(localPoint().x); }
  int localY() const { return static_cast<int>(localPoint().y); }

  DisplayObject& target;
  int stageX;  // In design pixels.
  int stageY;
};

namespace CMouseEvent3D {

inline constexpr EventType<MouseEvent> MouseEvent_Down = Touch::kBegan;
inline constexpr EventType<MouseEvent> MouseEvent_Up = Touch::kEnded;

using Handler = AdaptiveHandler<void(const CMouseEvent3DValue&), Takes<0>, Takes<>>;

// Lasts until the handle is cancelled, or the owner or the object is disposed.
Handle addMouseEvent(Object& owner, Arg<DisplayObject> object, EventType<MouseEvent> type, Handler handler);

}  // namespace CMouseEvent3D

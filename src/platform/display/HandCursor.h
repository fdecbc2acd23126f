// The hand pointer over objects that a click acts on without being buttons, such as a full gauge:
//
//   HandCursor::set(gauge, true);
//
// The wish ends with the object. The window shows the hand while the pointer rests on such an object or its children.
#pragma once

#include "platform/base/Ref.h"

class DisplayObject;

namespace HandCursor {

void set(Arg<DisplayObject> object, bool hand);
bool wanted(const DisplayObject& object);
// Whether the pointer rests on such an object now.
bool shown();
// From the stage: what the pointer rests on now.
void follow(const DisplayObject* hovered);

}  // namespace HandCursor

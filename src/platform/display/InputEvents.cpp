/*
 * Finds a mouse event's display object and local position, and tells taps from drags axis by axis.
 */
#include "platform/display/InputEvents.h"

#include <cmath>

#include "platform/display/DisplayObject.h"

DisplayObject* MouseEvent::targetObject() const { return dynamic_cast<DisplayObject*>(target); }

Point MouseEvent::local() const {
  // Without a display object as current target, the position stays in stage coordinates.
  const auto* object = dynamic_cast<const DisplayObject*>(currentTarget);
  return object ? object->globalToLocal(stage) : stage;
}

// A travel of (20, 20) passes here, though some 28 long; `shortOf` refuses it.
bool Tap::within(Point press, Point release) { return within(release.x - press.x) && within(release.y - press.y); }

bool Tap::within(double travelAlongTheList) { return std::abs(travelAlongTheList) <= kTravel; }

bool Tap::shortOf(Point press, Point release) { return shortOf(release.x - press.x) && shortOf(release.y - press.y); }

bool Tap::shortOf(double travelAlongTheList) { return std::abs(travelAlongTheList) < kTravel; }

// What a feature offers the tutorial for one point.
#pragma once

#include "platform/base/Geometry.h"
#include "platform/base/Ref.h"

class DisplayObject;

// Where the bubble's arrow points. Features' tables number these from 0.
enum class GuideDirection { None, Up, Down, Left, Right };

struct InfoGuideSingleData {
  // On either layer. Empty for a point that shows only a clip, a masked explanation or a talk.
  Weak<DisplayObject> object;
  int guideID = 0;  // Its level is the level that the point needs.
  int pointID = 0;
  Point offset;  // Of the arrow's tip from the object's position, in its parent's coordinates.
  GuideDirection direction = GuideDirection::None;
  // What the arrow points at, in the object's own coordinates, where the object is larger than it: a building of the
  // city's ground. The bubble leaves it to be seen, as it leaves the texts and controls around it. Empty where the
  // object is all that it points at.
  Rect face;
  // A way back that leads to another page of its own screen, as a band over a map back to the map, not out of the
  // screen: its bubble says it closes, not that it goes back to the city.
  bool leadsWithin = false;
};

// What is on the screen, and how a journey's targets pick from it.
#pragma once

#include <string>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/data/Value.h"

class DisplayObject;

namespace drive {

struct Sight {
  DisplayObject* object;
  Rect bounds;  // The part that is not clipped away, in device pixels.
  int depth;

  std::string className() const;
  // A text field's text, or that of a picture whose source is named "text:...".
  std::string text() const;
};

// Everything visible, from back to front.
std::vector<Sight> visibleObjects();
// The matches of a target in reading order; with an index, at most that one.
std::vector<Sight> find(const std::string& target);
// Where to press for a target, in device pixels. Of several matches, the first that nothing covers.
Point locate(const std::string& target);

std::string visibleTexts();
Value describeScreen();

}  // namespace drive

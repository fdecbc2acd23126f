// What is on the screen, and how a journey's targets pick from it.
#pragma once

#include <string>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/base/Time.h"
#include "platform/data/Value.h"

class DisplayObject;

namespace drive {

struct Sight {
  DisplayObject* object;
  Rect bounds;  // The part that is not clipped away, in device pixels.
  int depth;

  const std::string& className() const;
  // A text field's text, or that of a picture whose source is named "text:...".
  std::string text() const;
  // What it tells the player in words: its text, or else the words that its art drew into its picture, as a page of
  // explanation states a price.
  std::string told() const;
};

// Everything visible, from back to front.
std::vector<Sight> visibleObjects();
// The matches of a target in reading order; with an index, at most that one.
std::vector<Sight> find(const std::string& target);
// Where to press for a target, in device pixels. Of several matches, the first that nothing covers.
Point locate(const std::string& target);
// Whether a match of the target shows where a tap would reach it past the covers laid over the whole game while it
// loads or waits: the loading cover, the busy indicator.
bool reachable(const std::string& target);

std::string visibleTexts();
Value describeScreen();
// Lets the clock run until what shows stands still: each thing where it stood a glance before, but for what moves all
// the while by itself (a drifting cloud, a bobbing arrow), which no two glances find in one place. A screen whose
// entrance lays its rows one after another rests once the last has come in. Gives up after `longest`.
void awaitRest(Duration longest = 20s);

}  // namespace drive

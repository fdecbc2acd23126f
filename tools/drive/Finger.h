// Gestures on the stepped clock, fed to the stage as the window feeds them. Points are device pixels.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "drive/Restarts.h"
#include "platform/base/Geometry.h"
#include "platform/base/Ref.h"
#include "platform/base/Time.h"

class DisplayObject;

namespace drive {

void tap(Point at, Duration held = 50ms);
// Heard just before each tap presses, with the point: the ledger notes the offer that the press takes up. Each watcher
// by its owner, as a run's own ledger beside another; an empty one stops the owner's.
void watchPresses(const void* owner, std::function<void(Point)> watcher);
// A point at which a tap reaches nothing that listens for it but the layers, which hear every tap: an empty spot, where
// a player taps to close a tip.
std::optional<Point> emptySpot();
void drag(Point from, Point to, Duration time = 300ms, Duration hold = {});
// How `dragListsToTheirEnds` goes: with `large`, a window over most of the screen is dragged too, as a cliff or a map;
// with `back`, each list goes back to its start after its end; `atEnd` runs where a list has come to an end either way.
struct ListDrags {
  bool large = false;
  bool back = false;
  std::function<void()> atEnd;
  // With a set, a list that shows there what it showed before an earlier drag is left where it stands, and each list
  // dragged adds what it showed.
  std::set<std::string>* dragged = nullptr;
};
// Drags each list on the screen towards its end, as a player looks for its last row: up, then to the left, along the
// ways it scrolls, until a drag shows nothing new in it. A list that pages turns to its last page; a map and a ticker
// are left as they are, unless `how` says otherwise.
void dragListsToTheirEnds(const ListDrags& how = {});
// A list that the last `dragListsToTheirEnds` brought to the end of its range downwards, and how it stood there: a drag
// brings no more of it into view.
struct ListAtItsEnd {
  Weak<DisplayObject> list;
  std::vector<Matrix> stood;  // Where it and all that it holds stood, in device pixels.

  // Whether the list still stands where it stood at its end.
  bool standsStill() const;
};
const std::vector<ListAtItsEnd>& listsAtTheirEnds();
// Takes the list to stand at the end of its range where it stands now.
void markAtItsEnd(DisplayObject& list);
// Random taps and drags on things that take input; `check` runs after each, with the gesture's number, from 1, and the
// gesture as a journey's step in design pixels, with what it aimed at ("tap 512,300 on Button \"OK\" [...]"). With
// `restarts` on, it restarts the client at their points and goes on from there in the next process.
void monkey(int gestures, uint64_t seed, const std::function<void(int, const std::string&)>& check,
            const WalkRestarts& restarts = {});

}  // namespace drive

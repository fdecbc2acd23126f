// Looks at each clock that a walk or a crawl meets again after it was out of view: a countdown to a change keeps
// running while the player is away, and across a restart (`clock-again` in docs/journeys.md).
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/data/Value.h"

namespace drive {

class ClockWatch {
 public:
  // Reads the clocks that show now. Each that comes back into view, after a look that did not find it or after a
  // restart, must read its last reading less the time since (or more by it, a clock that counts up); one that should
  // have run out meanwhile may read anything, as a period that began anew. Gives a fault for each that reads neither:
  // it started again, or stood still, while the player was away.
  std::vector<std::string> look();
  // What a walk that restarts keeps of the clocks, and takes up again in the next process, where all count as away.
  Value kept() const;
  void takeUp(const Value& kept);

 private:
  struct Reading {
    double seconds = 0;
    double within = 0;   // How far off the reading may lie.
    double at = 0;       // When it was read, in seconds of the wall clock.
    bool shows = false;  // At the last look.
    std::string text;
  };
  std::map<std::string, Reading> clocks_;  // By the sheet that holds each and its words around the clock.
};

}  // namespace drive

// Where a walk or a crawl restarts the client on its way, and how it goes on in the next process (the `restarts` word
// of `monkey`, `explore` and `complete`).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "platform/data/Value.h"

namespace standin {
class Standin;
}

namespace drive {

// What a walk needs to restart on its way: whether the gesture just made is a point to restart at, the account as the
// restart will judge it (each fault with where it came from: the walk records them as its gesture's findings and ends
// there, rather than restart), the restart (which does not return), and what the walk kept at the restart that it goes
// on from (undefined at its own start).
struct WalkRestarts {
  std::function<bool()> due;
  std::function<std::vector<std::pair<std::string, std::string>>()> settled;
  std::function<void(const Value&)> restart;
  Value resumed;

  bool on() const { return bool(restart); }
};

// The points to restart at: after a gesture that moved what the player holds (a claim, a purchase) or took an entry
// out of what the stand-in keeps for him (a gift claimed off the city's list, a guest sent away), once `spacing`
// gestures have passed since the walk's start or its last restart.
class RestartPoints {
 public:
  RestartPoints(const standin::Standin& standin, int spacing);
  // After each gesture.
  bool due();

 private:
  const standin::Standin& standin_;
  const int spacing_;
  int since_ = 0;
  std::uint64_t version_;
  Value state_;
  std::map<std::string, double> held_;
};

// Whether `after` lacks a member that `before` holds, at any depth: an entry that a move removed.
bool lostAnEntry(const Value& before, const Value& after);

// A walk's random engine as text, and back, for a walk that goes on in the next process.
std::string engineText(const std::mt19937_64& engine);
std::mt19937_64 engineFrom(const std::string& text);

}  // namespace drive

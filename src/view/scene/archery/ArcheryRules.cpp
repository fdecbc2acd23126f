/*
 * Turns the event's raw record into plain numbers and works out the quiver, the bird total and the
 * rate standing from them. Nothing here keeps state between calls.
 */
#include "view/scene/archery/ArcheryRules.h"

#include <algorithm>
#include <numeric>

#include "platform/data/Strings.h"
#include "platform/data/Value.h"

namespace archery {
namespace {

constexpr int kMostInQuiver = 5;

struct BirdNames {
  const char* image;
  const char* award;
  const char* store;
};
constexpr std::array<BirdNames, kKinds> kBirds{{{"sparrow", "sparrow1", "sparrowName"},
                                                {"magpies", "magpies1", "magpiesName"},
                                                {"heron", "heron1", "heronName"},
                                                {"goose", "gooseName1", "gooseName"},
                                                {"carving", "carvingName1", "carvingName"}}};

const BirdNames* names(int kind) { return kind >= 1 && kind <= kKinds ? &kBirds[kind - 1] : nullptr; }

struct Rung {
  int threshold = 0;
  std::string rate;
};

// Splits "120:1.5" into 120 and "1.5". An entry without a colon is all threshold and has an empty
// rate.
Rung rung(const std::string& entry) {
  const auto colon = entry.find(':');
  if (colon == std::string::npos) return {Value(entry).toInt(), {}};
  return {Value(entry.substr(0, colon)).toInt(), entry.substr(colon + 1)};
}

}  // namespace

ShediaoInfo::ShediaoInfo(const Value& record) : life_count(record["life_count"].toInt()), exp(record["exp"].toInt()) {
  // Slot 0 is read as well, and birdTotal includes it in its sum.
  for (int kind = 0; kind <= kKinds; ++kind) user_bird[kind] = record["user_bird"][kind].toInt();
}

// Takes off the arrow on the bow after capping at five: 3 gives 2, 9 gives 4, and 0 stays 0
// instead of -1.
int quiverArrows(int lifeCount) { return std::max(0, std::min(lifeCount, kMostInQuiver) - 1); }

int birdTotal(const ShediaoInfo& info) { return std::accumulate(info.user_bird.begin(), info.user_bird.end(), 0); }

ExpStanding expStanding(int exp, const std::vector<std::string>& ladder) {
  if (ladder.empty()) return {};
  std::vector<Rung> rungs;
  rungs.reserve(ladder.size());
  for (const std::string& entry : ladder) rungs.push_back(rung(entry));
  // Finds the first threshold strictly above the experience, so the ladder must rise. On
  // "100:1.2", "300:1.5", 100 has already earned 1.2 and heads for 300, while 50 still has 1.0 and
  // heads for 100.
  const auto above = std::find_if(rungs.begin(), rungs.end(), [exp](const Rung& r) { return r.threshold > exp; });
  // Past the last threshold the bar is held full: 450 on that ladder shows 300 of 300, at 1.5 with
  // no next rate.
  if (above == rungs.end()) {
    const Rung& top = rungs.back();
    return {.known = true, .count = top.threshold, .total = top.threshold, .current = top.rate};
  }
  return {.known = true,
          .count = exp,
          .total = above->threshold,
          .current = above == rungs.begin() ? std::string("1.0") : std::prev(above)->rate,
          .next = above->rate};
}

std::vector<std::string> readLadder(const Value& entries) {
  std::vector<std::string> ladder;
  for (const Value& entry : entries) ladder.push_back(entry.toString());
  return ladder;
}

std::string birdImage(int kind) { return names(kind) ? names(kind)->image : ""; }
std::string birdAwardName(int kind) { return names(kind) ? names(kind)->award : ""; }
std::string birdStoreName(int kind) { return names(kind) ? names(kind)->store : ""; }

}  // namespace archery

/*
 * Tallies serves and combos, picks the goal and formats the clock.
 */
#include "view/scene/baozipu/BaoziRules.h"

#include <algorithm>
#include <cstdio>

namespace baozipu {

int ServeTally::right() {
  ++correct;
  // Runs of 1 to 3 give 0; the fourth right serve gives 1, the fifth 2.
  if (++run <= kRunBeforeCombo) return 0;
  ++combo;
  return run - kRunBeforeCombo;
}

bool onStep(int correct, const Steps& steps) { return std::ranges::find(steps.score, correct) != steps.score.end(); }

int goal(int score, const Steps& steps) {
  for (const int step : steps.score) {
    // A score of 100 still shows 100, and 101 shows 280.
    if (score <= step) return step;
  }
  return steps.max;
}

std::string clockText(int seconds) {
  // 3661 seconds give "01:01:01"; the hours wrap at 100.
  seconds = std::max(seconds, 0);
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", seconds / 3600 % 100, seconds / 60 % 60, seconds % 60);
  return text;
}

}  // namespace baozipu

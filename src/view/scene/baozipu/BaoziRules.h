// The bun shop's rules that need no display: the tally of serves, runs and combos, the bar's goal and the clock text.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/Random.h"

namespace baozipu {

inline constexpr int kWine = 0;
inline constexpr int kBun = 1;

// Right serves in a run before each further one counts as a combo.
inline constexpr int kRunBeforeCombo = 3;

struct Steps {
  std::array<int, 3> score{100, 280, 500};
  int max = 500;
};

struct ServeTally {
  // A right serve. Gives the combo number to show, 0 for none.
  int right();
  // A wrong serve, or a run timer that fires, ends the run.
  void endRun() { run = 0; }
  // What is sent at the end: right serves and combo points together.
  int total() const { return correct + combo; }

  int correct = 0;
  int run = 0;
  int combo = 0;
};

// Whether the score has just reached one of the three steps.
bool onStep(int correct, const Steps& steps);
// The goal shown beside the score on the bar.
int goal(int score, const Steps& steps);
// "hh:mm:ss", "00:00:00" at zero or below.
std::string clockText(int seconds);

// An even shuffle with the shared random source.
template <class T>
void shuffle(std::vector<T>& items) {
  for (int i = static_cast<int>(items.size()) - 1; i > 0; --i) std::swap(items[i], items[Random::below(i + 1)]);
}

}  // namespace baozipu

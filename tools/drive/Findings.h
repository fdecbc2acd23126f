// What the guards find on a walk or a crawl through the game, each told once, as a line on standard error with a
// screenshot beside it (the `explore` and `crawl` steps).
#pragma once

#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>

#include "drive/ClockWatch.h"
#include "drive/DataModes.h"
#include "platform/data/Value.h"

namespace drive {

class Findings {
 public:
  // `kind` begins each line ("explore-finding") and each screenshot's name ("explore-RUN-STEP.png"); `run` keeps the
  // shots of runs at other sizes, in other areas or with other data apart. Under the widest data and at the far end no
  // clock is looked at again: the one writes each clock anew at its widest in every answer, the other each cooldown at
  // its end, so none can run.
  Findings(std::string kind, uint64_t seed, std::string run, DataMode data);

  // Runs `controls` and `layout` on the screen now, and records what they find; it also looks at each clock again
  // that comes back into view (`clock-again`) unless VELMORA_CLOCKS=0.
  void guard(const std::string& screen, int step);
  // Forgets the clocks read so far, as where the server's world is put back to an earlier moment.
  void forgetClocks() { clocks_ = ClockWatch(); }
  // A finding is told the first time its screen, object and rule come together: a line "KIND-finding" with the seed,
  // the step, the screen, the object, the rule, the screenshot and the fault, tab-separated, and `where` after them
  // where it is given (the gestures before it, the requests that moved its figure, what was told of it).
  void record(const std::string& screen, int step, const std::string& guard, const std::string& fault,
              const std::string& where = {});
  int count() const { return count_; }
  // The first finding, as "gesture 12 on SCREEN: FAULT (WHERE)", for a failure to name; empty for none.
  const std::string& first() const { return first_; }
  // What a walk that restarts keeps of its findings, and takes up again in the next process: their count, the first,
  // and the clocks that it met.
  Value kept() const;
  void takeUp(const Value& kept);

 private:
  const std::string kind_;
  const uint64_t seed_;
  const std::string run_;
  std::set<std::string> told_;
  int count_ = 0;
  std::string first_;
  ClockWatch clocks_;
  const bool watchesClocks_;
};

// A guard's fault as "object" and "rule": the object it names first, without its box, and the rest with the boxes,
// texts and numbers taken out, so that the same fault on other screens and in other runs groups together.
std::pair<std::string, std::string> objectAndRule(const std::string& fault);
// The registry keys of the screens that show, or "city" for none.
std::string shownScreenKeys();
// The run's name for its shots: the variable VELMORA_WALK where it is set, or the screen's size, and `suffix` after it.
std::string runName(const std::string& suffix);

}  // namespace drive

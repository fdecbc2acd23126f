// Seeded random walks through the game, with both guards after every gesture that changes the screen
// (scripts/stress explore, the `explore` step).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "drive/DataModes.h"
#include "drive/Restarts.h"

namespace drive {

// Walks so many gestures from the screen that shows: taps on controls that pass `controls`, drags on scrollers, the
// back key, and typing into fields. After each gesture that changes what shows, it runs `controls` and `layout`, and
// writes each new finding to standard error as a line "explore-finding", with the seed, the gesture's number, the
// screen, the object, the rule, the screenshot and the fault, tab-separated. `check` runs after each gesture and may
// end the walk by throwing, and `ledger` judges what the gesture gave and took, as the `ledger` step does, and gives
// its faults, each with where it came from (none where the journey keeps no account); `tutorial` judges whether the
// gesture moved the tutorial on from a step that did not happen, and gives the fault or nothing. With `atRest` it runs
// both guards again once the screen has come to rest, before the next gesture, so that an entrance that lays its rows
// in after a while is judged where they come to stand. With `restarts` on, it restarts the client at their points and
// goes on from there in the next process. `data` is the mode of the stand-in's answers, which says whether the clocks
// are looked at again (Findings). Returns how many findings there were, those before its restarts included.
int explore(int gestures, uint64_t seed, const std::function<void()>& check,
            const std::function<std::vector<std::pair<std::string, std::string>>()>& ledger,
            const std::function<std::string()>& tutorial, bool atRest = false, const WalkRestarts& restarts = {},
            DataMode data = DataMode::kSample);

}  // namespace drive

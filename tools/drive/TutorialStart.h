// Where a new player stands when a journey begins his tutorial part-way: `start player=new guide=N`.
#pragma once

#include <string>

#include "platform/data/Value.h"

namespace drive {

// The state to lay over the new player's seed: what `progressFile` gives him (its "role", then the entry of every guide
// that comes before `guide` in the chain), at the level of `guide` or of the last guide before it that names one, with
// `guide` as his saved guide. Throws StepFailure for a guide that the chain does not hold or a file that cannot be
// read.
Value tutorialStart(const std::string& progressFile, int guide);

// The balances that `progressFile` says the player earns outside the tutorial while the guides from `from` up to, not
// including, `to` wait for his level (their entries' "user_info"), merged in the chain's order.
Value earnedElsewhere(const std::string& progressFile, int from, int to);

}  // namespace drive

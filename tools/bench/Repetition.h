// Other work on the machine inflates even processor time. On the stepped clock each run of the client has the same
// frames, so the least that a frame took in several runs is its own cost, with all that it does for the first time.
#pragma once

#include <vector>

#include "bench/FrameMeter.h"

using Frames = std::vector<FrameCost>;
using Phases = std::vector<Frames>;

// Plays in new processes, one after the other. This one must not have started the platform.
Phases leastDisturbed(Phases (*play)());

// Plays once in a new process, such as to prepare what later runs find.
Phases playOnce(Phases (*play)());

// For the rest of the process.
void startPlatform();

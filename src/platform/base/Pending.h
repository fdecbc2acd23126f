// What is still going on for an object: its tweens, timers and frame listeners, and the I/O under way. A control held
// from its taps while something runs must get them back when it ends, and the checks ask whether anything runs.
#pragma once

#include "platform/base/Job.h"

class Object;

namespace Pending {

// Kept by the platform as work starts: the owner's job, and whether it runs towards an end (a timer with a count, a
// tween that does not repeat for ever, a frame listener, which steps an animation by hand until it stops itself) or
// keeps going for as long as its owner lives (a timer for ever, an endless tween).
void note(const Object& owner, const Handle& job, bool ends);
void forget(const Object& owner);

// Whether the owner has work still running; with `endingOnly`, only work that runs towards an end.
bool runs(const Object& owner, bool endingOnly);
// Whether an I/O operation is open, such as a request sent and not yet answered.
bool ioOpen();

}  // namespace Pending

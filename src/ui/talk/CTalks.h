// Plays a dialogue script. Entries are separated by "|", and their fields by backquotes:
//
//   @1001`left`Lin Feng`Who goes there?|#my`right`A friend.
#pragma once

#include <string>

#include "platform/base/Job.h"
#include "platform/base/Ref.h"

class Object;
class Sprite;

namespace CTalks {

// The talk layer is a child of `parent` until the last line has been tapped away, or until `owner`, the screen that
// plays it, is disposed: a talk on a layer above the screens would otherwise stay over the next one, its bust and box
// held for good. `onEnd` runs only when the lines are done. A script without lines ends at once.
void play(Object& owner, Arg<Sprite> parent, Action onEnd, const std::string& script, int offsetY = 0);

}  // namespace CTalks

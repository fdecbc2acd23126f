// Plays a dialogue script. Entries are separated by "|", and their fields by backquotes:
//
//   @1001`left`Lin Feng`Who goes there?|#my`right`A friend.
#pragma once

#include <string>

#include "platform/base/Job.h"
#include "platform/base/Ref.h"

class Sprite;

namespace CTalks {

// The talk layer is a child of `parent` until the last line has been tapped away. A script without lines ends at once.
void play(Arg<Sprite> parent, Action onEnd, const std::string& script, int offsetY = 0);

}  // namespace CTalks

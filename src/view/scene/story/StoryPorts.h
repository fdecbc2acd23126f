// The chapter windows that the story opens and that have no registry key.
#pragma once

#include "model/drop/DropRecord.h"
#include "platform/base/Object.h"
#include "platform/base/Port.h"

namespace StoryPorts {

// The martial record, as it follows a finished chapter. The story waits until it is closed, and then hands on the award
// of the answer that finished the chapter, which the record holds out meanwhile.
inline Port<void(const DropList& heldOut, Action onClosed)> showChapterAwards;

}  // namespace StoryPorts

// The chapter windows that the story opens and that have no registry key.
#pragma once

#include "platform/base/Object.h"
#include "platform/base/Port.h"

namespace StoryPorts {

// The martial record, as it follows a finished chapter. The story waits until it is closed.
inline Port<void(Action onClosed)> showChapterAwards;

}  // namespace StoryPorts

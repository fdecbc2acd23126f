// The two pictures behind a cut-scene or a stage of the story.
#pragma once

#include "platform/data/Strings.h"

namespace StoryBackdrop {

inline constexpr int kNearWidth = 2000;
inline constexpr int kFarWidth = 1500;

inline std::string nearPath(int id) { return concat("assets/images/battle/bg/", id, "_1.swf"); }
inline std::string farPath(int id) { return concat("assets/images/battle/bg/", id, "_2.swf"); }

}  // namespace StoryBackdrop

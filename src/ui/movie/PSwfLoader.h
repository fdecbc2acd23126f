// Loads a movie file as pictures and timelines; nothing in the file ever runs.
#pragma once

#include <functional>
#include <string>

#include "core/assets/AssetReader.h"
#include "platform/base/Ref.h"

class MovieClip;

namespace PSwfLoader {

// `done` gets the file's clip, playing. A file that is missing or no movie calls `onError`; without one, a missing file
// is reported. Both run as a later turn, and never once the owner is disposed. An empty path starts nothing.
Handle load(Object& owner, const std::string& path, std::function<void(Ref<MovieClip>)> done, Action onError = {},
            AssetRoute route = AssetReader::kLocalized);

}  // namespace PSwfLoader

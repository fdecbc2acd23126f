// A table of pictures by key for the whole application. It counts no users: whoever adds a picture deletes it.
#pragma once

#include <string>

#include "platform/base/Ref.h"

class BitmapData;

namespace ResourceManager {

// A picture that is there already stays.
void addImgResource(const std::string& key, Ref<BitmapData> pixels);
// Empty when the key is not there, or its pixels have been freed.
Ref<BitmapData> getImgResource(const std::string& key);
void delImgResource(const std::string& key);
void delAllImgResource();

}  // namespace ResourceManager

// Loads one loose picture of the package by its unchanged path, as a rule into the table of ResourceManager.
#pragma once

#include <functional>
#include <string>

#include "platform/base/Ref.h"

class BitmapData;
class Object;

namespace RImgQueueLoader {

// `done` gets the pixels, or an empty Ref; at once for an empty path or a picture that is in the table. All callers of
// one key share one load. The key defaults to the path.
void addLoader(Object& owner, const std::string& path, std::function<void(Ref<BitmapData>)> done, std::string key = {},
               bool withTable = true);

}  // namespace RImgQueueLoader

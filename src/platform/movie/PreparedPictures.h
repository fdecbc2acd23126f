// Gives the large pictures of the installed packs their entries in the picture cache ahead of their first showing.
#pragma once

#include <string>
#include <vector>

#include "platform/display/PictureCache.h"

namespace PreparedPictures {

// PNG and JPEG files, and the pictures inside movie files; see PictureCache::prepareLater.
void prepareLater(std::vector<PictureCache::Stored> files, const std::string& version);

}  // namespace PreparedPictures

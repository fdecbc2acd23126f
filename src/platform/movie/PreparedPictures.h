// Gives the large pictures of the installed packs their entries in the picture cache ahead of their first showing.
#pragma once

#include <string>
#include <vector>

#include "platform/display/PictureCache.h"

namespace PreparedPictures {

// PNG and JPEG files, the pictures inside movie files and the picture pages of archives; see
// PictureCache::prepareLater. `version` names the packs.
void prepareLater(std::vector<PictureCache::Stored> files, const std::string& version);
// Whether all of them have been prepared for packs of that version.
bool isPrepared(const std::string& version);

}  // namespace PreparedPictures

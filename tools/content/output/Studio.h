// Turns art entries into files, through a cache that all checkouts share.
#pragma once

#include "source/Sample.h"

namespace content {

Files makeArt(const Art& art);
Files makeArt(const std::vector<Art>& entries, const QString& cacheFolder, Problems& problems);

}  // namespace content

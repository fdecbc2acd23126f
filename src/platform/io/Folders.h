// Where the application's files live. No path ends with a slash, and a folder exists once something is written to it.
#pragma once

#include <string>

namespace Folders {

const std::string& package();  // Read-only, shipped with the program: "package" beside it.
const std::string& storage();  // Private, survives updates: $XDG_DATA_HOME/velmora.
const std::string& cache();    // May be emptied by the system: $XDG_CACHE_HOME/velmora/cache.

void setPackage(std::string path);
void setStorage(std::string path);
void setCache(std::string path);
// Moved storage belongs to one run or one profile, so its secrets stay with it and out of the user's keyring.
bool isStorageMoved();

}  // namespace Folders

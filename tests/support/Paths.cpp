#include "support/Paths.h"

#include <filesystem>

// Worked out at run time, because a path compiled in would keep checkouts from sharing the compiler cache.
std::string buildFolder() { return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path(); }

std::string sourceFolder() { return std::filesystem::path(buildFolder()).parent_path().parent_path(); }

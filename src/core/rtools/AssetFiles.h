// The paths of assets, and reading whole assets and files at once.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/data/Bytes.h"

namespace RTools {

// The path in the asset folder of a language area: "assets/..." becomes "assets_tw/..." and so on.
std::string replaceURL(const std::string& url, int area);

// From the store, or else from the language area's folder of the package. Nothing when it is missing.
std::optional<std::string> getTxt(const std::string& url);

// These two throw when the file cannot be read.
Bytes getFileByte(const std::string& file);
std::string getFileString(const std::string& file);

// The text in zlib-compressed bytes; bytes that are not compressed read as they are.
std::string unzipZX(const Bytes& bytes);
// `stem` + n + ".png" for each n from `first` to `last`.
std::vector<std::string> getURLList(const std::string& stem, int first, int last);

}  // namespace RTools

/*
 * Helpers that adapt asset paths to the language area and turn files into text. Asset paths go
 * through AssetReader, while the plain file readers take a path on disk and throw when it cannot
 * be read.
 */
#include "core/rtools/AssetFiles.h"

#include <stdexcept>

#include "core/ConfigManager.h"
#include "core/assets/AssetReader.h"
#include "platform/data/Zlib.h"
#include "platform/io/Files.h"

namespace RTools {

std::string replaceURL(const std::string& url, int area) {
  constexpr std::string_view kRoot = "assets";
  // Indexed by the area code, so the order must follow the codes.
  constexpr const char* kAreaSuffixes[] = {"", "_tw", "_korea", "_yuenan"};
  // With area 2, "assets/ui/a.png" becomes "assets_korea/ui/a.png". A path already changed has
  // another first folder and is left alone.
  if (area < kAreaChina || area > kAreaVietnam || url.substr(0, url.find('/')) != kRoot) return url;
  return std::string(url).insert(kRoot.size(), kAreaSuffixes[area]);
}

std::optional<std::string> getTxt(const std::string& url) {
  const auto bytes = AssetReader::readNow(url, {.store = true, .languageFolder = true, .optional = true});
  return bytes ? std::optional(AssetReader::textOf(*bytes)) : std::nullopt;
}

Bytes getFileByte(const std::string& file) {
  auto bytes = Files::read(file);
  if (!bytes) throw std::runtime_error("Cannot read " + file);
  return std::move(*bytes);
}

std::string getFileString(const std::string& file) { return AssetReader::textOf(getFileByte(file)); }

// Bytes that do not unpack are taken as plain text.
std::string unzipZX(const Bytes& bytes) { return AssetReader::textOf(Zlib::uncompress(bytes).valueOr(bytes)); }

// Both ends are included; the list is empty when `last` is below `first`.
std::vector<std::string> getURLList(const std::string& stem, int first, int last) {
  std::vector<std::string> urls;
  for (int n = first; n <= last; ++n) urls.push_back(stem + std::to_string(n) + ".png");
  return urls;
}

}  // namespace RTools

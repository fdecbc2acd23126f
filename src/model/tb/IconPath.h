// Where the pictures of table records lie among the assets.
#pragma once

#include <string>
#include <string_view>

#include "platform/data/Strings.h"

enum class IconKind { Picture, Movie };

// An id may come from the server. One that would lead out of its folder gives no path, and so no picture.
inline std::string picturePath(std::string_view folder, const std::string& id, std::string_view ending) {
  if (id.find_first_of("/\\") != std::string::npos || id.find("..") != std::string::npos) return {};
  return concat("assets/images/", folder, "/", id, ending);
}

template <class Id>
std::string iconPath(std::string_view folder, const Id& id, IconKind kind) {
  return picturePath(concat("icon/", folder), concat(id), kind == IconKind::Movie ? ".swf" : ".png");
}

template <class Id>
std::string headIconPath(const Id& iconId) {
  return iconPath("npc_icons", iconId, IconKind::Picture);
}

template <class Id>
std::string bustPath(const Id& iconId) {
  return picturePath("npc/busts", concat(iconId), ".png");
}

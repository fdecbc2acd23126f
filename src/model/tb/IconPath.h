// Where the pictures of table records lie among the assets.
#pragma once

#include <string>
#include <string_view>

#include "platform/data/Strings.h"

enum class IconKind { Picture, Movie };

template <class Id>
std::string iconPath(std::string_view folder, const Id& id, IconKind kind) {
  return concat("assets/images/icon/", folder, "/", id, kind == IconKind::Movie ? ".swf" : ".png");
}

template <class Id>
std::string headIconPath(const Id& iconId) {
  return iconPath("npc_icons", iconId, IconKind::Picture);
}

template <class Id>
std::string bustPath(const Id& iconId) {
  return concat("assets/images/npc/busts/", iconId, ".png");
}

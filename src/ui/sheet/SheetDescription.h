// The XML description of an image sheet: where each named picture lies. The GPU layer's atlases read the same format.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/display/BitmapData.h"

struct XmlElement;

struct SheetRegion {
  Rect area;  // As it lies in the sheet's image.
  // For a trimmed picture: where the region lies in the whole picture, and that picture's size.
  std::optional<Rect> frame;
  bool rotated = false;  // It lies turned a quarter turn clockwise.
  DrawnWords words;      // Drawn into it, where the whole upright picture shows them.
};

struct SheetDescription {
  // A text that is no XML describes no regions.
  static SheetDescription parse(std::string_view xml);
  static SheetDescription from(const XmlElement& root);

  // Sorted as text, whatever the letter case: "run10" comes before "run2".
  std::vector<std::string> namesWithPrefix(std::string_view prefix) const;

  std::map<std::string, SheetRegion> regions;
};

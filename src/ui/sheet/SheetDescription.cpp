/*
 * Turns the SubTexture children of a sheet's XML into a map of regions by name, and answers prefix
 * queries from the order of that map.
 */
#include "ui/sheet/SheetDescription.h"

#include <algorithm>
#include <cmath>

#include "platform/data/Strings.h"
#include "platform/data/Xml.h"

SheetDescription SheetDescription::parse(std::string_view xml) { return from(Xml::parse(xml).valueOr()); }

SheetDescription SheetDescription::from(const XmlElement& root) {
  SheetDescription description;
  for (const XmlElement* element : root.childrenNamed("SubTexture")) {
    const auto number = [element](std::string_view name) { return toNumber(element->attribute(name)); };
    SheetRegion region{.area = {number("x"), number("y"), number("width"), number("height")},
                       .rotated = toLower(element->attribute("rotated")) == "true"};
    // The sign of the offset is dropped, so a frameX of -3 or 3 puts the region 3 pixels into the
    // whole picture.
    const Rect frame{std::abs(number("frameX")), std::abs(number("frameY")), number("frameWidth"),
                     number("frameHeight")};
    if (!frame.isEmpty()) region.frame = frame;
    region.words = wordsFromText(element->attribute("words"));
    // When a name occurs twice, the later element replaces the earlier one.
    description.regions[element->attribute("name")] = region;
  }
  return description;
}

std::vector<std::string> SheetDescription::namesWithPrefix(std::string_view prefix) const {
  std::vector<std::string> names;
  // The map is sorted by name, so names with the prefix lie side by side and the walk ends at the
  // first without it.
  for (auto at = regions.lower_bound(std::string(prefix)); at != regions.end() && at->first.starts_with(prefix); ++at) {
    names.push_back(at->first);
  }
  std::stable_sort(names.begin(), names.end(), [](const auto& a, const auto& b) { return toLower(a) < toLower(b); });
  return names;
}

/*
 * Appends a colour matrix to the object's filters, so that it works on what the earlier filters
 * have produced.
 */
#include "core/ColorManager.h"

#include "platform/display/DisplayObject.h"

void ColorManager::Colorjy(DisplayObject& object) {
  constexpr double kGrey = 63.5;
  std::vector<Filter> filters = object.filters();
  // Zero factors and an offset of 63.5 give each pixel the same grey, while the last row keeps its
  // alpha.
  filters.push_back(ColorMatrixFilter{{0, 0, 0, 0, kGrey, 0, 0, 0, 0, kGrey, 0, 0, 0, 0, kGrey, 0, 0, 0, 1, 0}});
  object.setFilters(std::move(filters));
}

#include "ui/base/FillFigure.h"

#include <algorithm>
#include <unordered_map>

#include "platform/display/DisplayObject.h"

namespace {

struct Entry {
  Weak<DisplayObject> fill;  // Expired once the fill is disposed, even if another takes its address.
  FillFigure::Figure figure;
};

std::unordered_map<const DisplayObject*, Entry>& declared() {
  return singleton<std::unordered_map<const DisplayObject*, Entry>>();
}

}  // namespace

void FillFigure::declare(DisplayObject& fill, Figure figure) {
  auto& all = declared();
  std::erase_if(all, [](const auto& entry) { return !entry.second.fill; });
  figure.share = std::clamp(figure.share, 0.0, 1.0);
  all[&fill] = {&fill, figure};
}

std::optional<FillFigure::Figure> FillFigure::of(const DisplayObject& fill) {
  const auto& all = declared();
  const auto found = all.find(&fill);
  if (found == all.end() || found->second.fill.get() != &fill) return std::nullopt;
  return found->second.figure;
}

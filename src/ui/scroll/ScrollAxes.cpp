#include "ui/scroll/ScrollAxes.h"

#include <unordered_map>

#include "platform/display/DisplayObject.h"

namespace {

struct Entry {
  Weak<DisplayObject> object;  // Expired once the object is disposed, even if another takes its address.
  ScrollAxes::Ways ways;
};

std::unordered_map<const DisplayObject*, Entry>& declared() {
  return singleton<std::unordered_map<const DisplayObject*, Entry>>();
}

}  // namespace

void ScrollAxes::declare(DisplayObject& moved, Ways ways) {
  auto& all = declared();
  std::erase_if(all, [](const auto& entry) { return !entry.second.object; });
  all[&moved] = {&moved, ways};
}

ScrollAxes::Ways ScrollAxes::of(const DisplayObject& object) {
  const auto& all = declared();
  const auto found = all.find(&object);
  return found != all.end() && found->second.object.get() == &object ? found->second.ways : Ways{};
}

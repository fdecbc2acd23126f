#include "ui/base/OwnSheet.h"

#include <unordered_map>

#include "platform/display/DisplayObject.h"

namespace {

// Expired once the object is disposed, even if another takes its address.
std::unordered_map<const DisplayObject*, Weak<DisplayObject>>& declared() {
  return singleton<std::unordered_map<const DisplayObject*, Weak<DisplayObject>>>();
}

}  // namespace

void OwnSheet::declare(DisplayObject& object) {
  auto& all = declared();
  std::erase_if(all, [](const auto& entry) { return !entry.second; });
  all[&object] = &object;
}

bool OwnSheet::isDeclared(const DisplayObject& object) {
  const auto& all = declared();
  const auto found = all.find(&object);
  return found != all.end() && found->second.get() == &object;
}

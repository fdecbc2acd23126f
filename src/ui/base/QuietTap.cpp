/*
 * Keeps the marks in one shared map from an object's address to a weak reference, which tells a
 * live mark from a stale one.
 */
#include "ui/base/QuietTap.h"

#include <unordered_map>

#include "platform/display/DisplayObject.h"

namespace {

// Expired once the object is disposed, even if another takes its address.
std::unordered_map<const DisplayObject*, Weak<DisplayObject>>& declared() {
  return singleton<std::unordered_map<const DisplayObject*, Weak<DisplayObject>>>();
}

}  // namespace

void QuietTap::declare(DisplayObject& object, bool quiet) {
  auto& all = declared();
  // Disposal removes no entry, so each call sweeps out the expired ones first.
  std::erase_if(all, [](const auto& entry) { return !entry.second; });
  if (quiet) {
    all[&object] = &object;
  } else {
    all.erase(&object);
  }
}

bool QuietTap::isDeclared(const DisplayObject& object) {
  const auto& all = declared();
  const auto found = all.find(&object);
  return found != all.end() && found->second.get() == &object;
}

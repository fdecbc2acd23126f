/*
 * Each `add` first sweeps out entries whose objects are gone, so dead ones do not pile up; `holds`
 * only reads.
 */
#include "ui/base/DeclaredSet.h"

void DeclaredSet::add(DisplayObject& object) {
  std::erase_if(objects_, [](const auto& entry) { return !entry.second; });
  objects_[&object] = &object;
}

bool DeclaredSet::holds(const DisplayObject& object) const {
  const auto found = objects_.find(&object);
  return found != objects_.end() && found->second.get() == &object;
}

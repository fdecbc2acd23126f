// The objects that have said something of themselves to a check of the screen, as a sheet of their own or a notice:
// each counts until it is disposed, even where another object later takes its address.
#pragma once

#include <unordered_map>
#include <utility>

#include "platform/display/DisplayObject.h"

class DeclaredSet {
 public:
  void add(DisplayObject& object);
  bool holds(const DisplayObject& object) const;

 private:
  std::unordered_map<const DisplayObject*, Weak<DisplayObject>> objects_;
};

// The objects that have said something of themselves with a value, as a bar's fill the figure it stands for: each
// keeps its value until it is disposed, and a later declaration replaces it.
template <class Value>
class DeclaredValues {
 public:
  void set(DisplayObject& object, Value value) {
    std::erase_if(entries_, [](const auto& entry) { return !entry.second.object; });
    entries_[&object] = {&object, std::move(value)};
  }
  // None for an object that has declared nothing, or was disposed.
  const Value* find(const DisplayObject& object) const {
    const auto found = entries_.find(&object);
    return found != entries_.end() && found->second.object.get() == &object ? &found->second.value : nullptr;
  }

 private:
  struct Entry {
    Weak<DisplayObject> object;  // Expired once the object is disposed, even if another takes its address.
    Value value;
  };
  std::unordered_map<const DisplayObject*, Entry> entries_;
};

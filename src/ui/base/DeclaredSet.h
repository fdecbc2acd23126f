// The objects that have said something of themselves to a check of the screen, as a sheet of their own or a notice:
// each counts until it is disposed, even where another object later takes its address.
#pragma once

#include <unordered_map>

#include "platform/display/DisplayObject.h"

class DeclaredSet {
 public:
  void add(DisplayObject& object);
  bool holds(const DisplayObject& object) const;

 private:
  std::unordered_map<const DisplayObject*, Weak<DisplayObject>> objects_;
};

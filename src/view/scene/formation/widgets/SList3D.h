// A column of names, of which one at a time is selected.
#pragma once

#include "gpu/base/CSprite3D.h"

class ItemList3D;

class SList3D : public CSprite3D {
 public:
  SList3D(double itemHeight, std::function<void(int index)> onSelect)
      : itemHeight_(itemHeight), onSelect_(std::move(onSelect)) {}

  // Leaves no row selected.
  void setDataList(const std::vector<std::string>& names);
  // Calls the handler. An index without a row does nothing.
  void setSelectedIndex(int index);

 private:
  const double itemHeight_;
  const std::function<void(int)> onSelect_;
  std::vector<Ref<ItemList3D>> rows_;
};

// The two slots of a transfer, and which of them the next choice fills. Raises Events::kChange after every change.
#pragma once

#include <array>

#include "model/item/InfoForgeMatter.h"
#include "platform/base/Object.h"

class ZyEventManger : public Object {
 public:
  enum Slot { kSource, kTarget };

  const Ref<InfoForgeMatter>& item(Slot slot) const { return items_[slot]; }
  bool holds(const Ref<InfoForgeMatter>& item) const { return items_[kSource] == item || items_[kTarget] == item; }
  Slot current() const { return current_; }

  void setCurrent(Slot slot);
  // Fills the current slot; after the source comes the target.
  void choose(Ref<InfoForgeMatter> item);
  // The piece's slot becomes the current one.
  void unload(const Ref<InfoForgeMatter>& item);
  void clear();

 private:
  std::array<Ref<InfoForgeMatter>, 2> items_;
  Slot current_ = kSource;
};

/*
 * Each change ends in setCurrent(), so listeners are told once, when the pieces and the current
 * slot are both up to date.
 */
#include "view/ui/forge/transfer/ZyEventManger.h"

void ZyEventManger::setCurrent(Slot slot) {
  current_ = slot;
  emit(Events::kChange);
}

void ZyEventManger::choose(Ref<InfoForgeMatter> item) {
  items_[current_] = std::move(item);
  setCurrent(kTarget);
}

void ZyEventManger::unload(const Ref<InfoForgeMatter>& item) {
  // The piece must be in a slot: one held by neither would empty the target.
  const Slot slot = items_[kSource] == item ? kSource : kTarget;
  items_[slot] = nullptr;
  setCurrent(slot);
}

void ZyEventManger::clear() {
  items_ = {};
  setCurrent(kSource);
}

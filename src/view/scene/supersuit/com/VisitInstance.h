// The single instances of the furnace's panels last one visit: made on first use, forgotten when disposed with the
// GPU root, so that the next visit builds them anew.
//
//   static CirclePanel_ronglu& getInstance() { return visitInstance<CirclePanel_ronglu>(); }
//   void CirclePanel_ronglu::dispose() { CircleBase::dispose(); forgetInstance(this); }
#pragma once

#include "platform/base/Ref.h"

template <class T>
Ref<T>& visitSlot() {
  return singleton<Ref<T>>();
}

template <class T>
T& visitInstance() {
  Ref<T>& slot = visitSlot<T>();
  if (!slot) slot = make<T>();
  return *slot;
}

template <class T>
void forgetInstance(const T* self) {
  if (Ref<T>& slot = visitSlot<T>(); slot.get() == self) slot.reset();
}

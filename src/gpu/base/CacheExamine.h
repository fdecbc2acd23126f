// Waits for a chosen set of pictures and layers, wherever they hang in the tree.
#pragma once

#include "gpu/base/ICache.h"
#include "platform/base/Object.h"

class CacheExamine : public Object {
 public:
  void dispose() override;

  void add(Ref<ICache> item);
  template <class... Items>
  void adds(const Items&... items) {
    (add(items), ...);
  }
  void remove(const Ref<ICache>& item);
  bool isAdd(const Ref<ICache>& item) const;

  bool isOK() const;
  // Calls `action` now if all are ready, or else looks again every 100 ms.
  void isOKFun(Action action);

 private:
  std::vector<Ref<ICache>> items_;
};

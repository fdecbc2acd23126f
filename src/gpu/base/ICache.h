// Something on the GPU layer whose picture arrives later.
#pragma once

#include "platform/base/Event.h"

class ICache {
 public:
  // Raised on the object, and then on each layer round it, when the answer of `CacheIsOK` may have changed.
  static constexpr EventType<> Event_CSpriteLayer3D_cache_changer{"Event_CSpriteLayer3D_cache_changer"};

  virtual ~ICache() = default;
  // Whether the object no longer waits for its picture.
  virtual bool CacheIsOK() const = 0;
};

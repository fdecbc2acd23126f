// The amber just made, flying from the synthesis's product to its counter; it frees itself when it arrives.
#pragma once

#include "gpu/image/CImage3DCache.h"

class StoneFuseEffect : public CImage3DCache {
 public:
  StoneFuseEffect(Sprite& holder, const std::string& url, Point from, Point to);
};

// A champion's banner on the GPU layer: a pole with the waving flag that a key names.
#pragma once

#include <string>

#include "gpu/base/CSprite3D.h"

class DaqiMovie : public CSprite3D {
 public:
  explicit DaqiMovie(const std::string& key);

  // The empty key changes nothing.
  void update(const std::string& key);
};

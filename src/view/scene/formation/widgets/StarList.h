// A row or column of stars, some of them lit.
#pragma once

#include "gpu/base/CSprite3D.h"

class StarList : public CSprite3D {
 public:
  explicit StarList(bool horizontal = true, bool small = false)
      : CSprite3D(false), horizontal_(horizontal), small_(small) {}

  // A negative count changes nothing.
  void updateStar(int count, int total = 3);

 private:
  const bool horizontal_;
  const bool small_;
};

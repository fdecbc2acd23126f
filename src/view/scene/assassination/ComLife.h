// The slash game's hearts, one picture a life.
#pragma once

#include <vector>

#include "gpu/base/CSprite3D.h"

class CImageTextture3D;

namespace assassination {

class ComLife : public CSprite3D {
 public:
  static constexpr double kStep = 75;

  explicit ComLife(int hearts);
  void updateLife(int count);
  int shown() const;

 private:
  std::vector<Ref<CImageTextture3D>> hearts_;
};

}  // namespace assassination

// The slash game's two item counters: scrolls and pouches, each beside its icon.
#pragma once

#include "gpu/base/CSprite3D.h"

class CText3D;

namespace assassination {

class ComOwnMatter : public CSprite3D {
 public:
  ComOwnMatter();
  // Pouches first.
  void update(int pouches, int scrolls);

 private:
  Ref<CText3D> scrolls_;
  Ref<CText3D> pouches_;
};

}  // namespace assassination

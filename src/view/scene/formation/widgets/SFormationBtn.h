// A picture that takes taps and has two looks.
#pragma once

#include <array>

#include "gpu/base/CImageLayer.h"
#include "platform/display/InputEvents.h"

// Keeps both textures for its whole life, so a look is changed by index alone; a touch counts as a
// click only if it ends over the picture.
class SFormationBtn : public CImageLayer {
 public:
  SFormationBtn(Ref<Texture> first, Ref<Texture> second, Action onClick) : CImageLayer(first), looks_{first, second} {
    on(Touch::kEnded, [this, onClick = std::move(onClick)](const MouseEvent& touch) {
      if (hitTestPoint(touch.stage)) onClick();
    });
  }

  void gotoRender(int look) {
    if (look == 0 || look == 1) showTexture(looks_[look]);
  }

 private:
  const std::array<Ref<Texture>, 2> looks_;
};

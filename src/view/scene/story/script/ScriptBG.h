// The two-layer background of a cut-scene, and its camera.
#pragma once

#include "ui/base/RSprite.h"

class ScriptBG : public RSprite {
 public:
  // `onLoaded` runs when both pictures have been tried. The camera moves `actors` with the near layer.
  ScriptBG(int bgID, Action onLoaded, Ref<Sprite> actors);

  // Glides until `x` of the near layer is in the middle of the screen, or as close as the picture allows.
  void cameraX(double x);

 private:
  Ref<Bitmap> far_;
  Ref<Bitmap> near_;
  Ref<Sprite> actors_;
};

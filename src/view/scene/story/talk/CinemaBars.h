// The two dark bars that frame a scene of the story.
#pragma once

#include "ui/base/RSprite.h"

class CinemaBars : public RSprite {
 public:
  // They start in place, or else hidden beyond the screen's edges.
  explicit CinemaBars(bool inPlace);

  void slideIn(Action onArrival);
  void slideOut();

 private:
  Ref<PSwfBitmap> top_;
  Ref<PSwfBitmap> bottom_;
};

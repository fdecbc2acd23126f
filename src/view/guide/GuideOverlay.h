// A tutorial step that covers the screen: it fades in, and after a tap anywhere fades out and removes itself.
#pragma once

#include "ui/base/RSprite.h"

class GuideOverlay : public RSprite {
 protected:
  explicit GuideOverlay(Action onClosed);

  void fadeIn(Action then);
  void awaitTap();
  void close();

 private:
  Action onClosed_;
  UniqueHandle tap_;
};

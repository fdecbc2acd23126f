// Plays a tutorial clip once over the whole screen, with its texts in the player's language.
#pragma once

#include "view/guide/GuideOverlay.h"

class MovieClip;

class GuideClip : public GuideOverlay {
 public:
  GuideClip(Ref<MovieClip> clip, int pointID, Action onClosed);

 private:
  void translate();
  void watchForEnd();

  const Ref<MovieClip> clip_;
  const int pointID_;
  Ref<TextField> original_;
  Ref<TextField> translation_;
  UniqueHandle frames_;
};

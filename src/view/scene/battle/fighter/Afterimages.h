// The trail of fading copies that a fighter leaves while it blinks or dodges.
#pragma once

#include <deque>

#include "platform/base/Ref.h"

class Image;
class Sprite;

class Afterimages {
 public:
  explicit Afterimages(Ref<Sprite> layer);
  ~Afterimages();

  // Leaves a copy of the body as it is now.
  void leave(const Image& body, bool mirrored);
  void removeExpired();

 private:
  struct PlayerShoadowData {
    Ref<Image> image;
    int64_t date;  // When it expires.
  };

  Ref<Sprite> layer_;
  std::deque<PlayerShoadowData> trail_;
};

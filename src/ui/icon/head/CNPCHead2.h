// A player's head on a round background.
#pragma once

#include "ui/base/RSprite.h"

class CSpriteImageCache;

class CNPCHead2 : public RSprite {
 public:
  explicit CNPCHead2(std::string url = {});

  void update(std::string url);

 private:
  Ref<CSpriteImageCache> head_;
};

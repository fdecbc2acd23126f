// A celebrity's small head in a frame.
#pragma once

#include "ui/base/RSprite.h"

class CSpriteImageCache;

class CNPCHead : public RSprite {
 public:
  explicit CNPCHead(std::string url = {});

  void update(std::string url);

 private:
  Ref<CSpriteImageCache> head_;
};

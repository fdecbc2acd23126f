// A contestant's portrait on a background of the colour of the level, the name beneath.
#pragma once

#include <string>

#include "ui/base/RSprite.h"

class CSpriteImageCache;

class BetNpcHead : public RSprite {
 public:
  BetNpcHead();

  void update(const std::string& name, int icon, int level);

 private:
  Ref<CSpriteImageCache> background_;
  Ref<CSpriteImageCache> portrait_;
  Ref<TextField> name_;
};

// A contestant's portrait on a background of the colour of the level, the name beneath on a plate that widens for a
// long name, so that it stays readable.
#pragma once

#include <string>

#include "ui/base/RSprite.h"

class CSpriteImageCache;
class PGrid9BasicPanel;

class BetNpcHead : public RSprite {
 public:
  static constexpr double kWidth = 136;  // The portrait's column, and the narrowest plate.

  // The plate may spread to `widest`, centred under the portrait.
  explicit BetNpcHead(double widest = kWidth);

  void update(const std::string& name, int icon, int level);

 private:
  void showName(const std::string& name, uint32_t color);

  double widest_;
  Ref<CSpriteImageCache> background_;
  Ref<CSpriteImageCache> portrait_;
  Ref<PGrid9BasicPanel> plate_;
  Ref<TextField> name_;
};

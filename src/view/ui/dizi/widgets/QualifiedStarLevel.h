// The three growth stars of a disciple.
#pragma once

#include "ui/base/RSprite.h"

class QualifiedStarLevel : public RSprite {
 public:
  static constexpr int kLarge = 1;
  static constexpr int kSmall = 2;

  explicit QualifiedStarLevel(int star, int type = kLarge);

  void updateStar(int star);

 private:
  std::vector<Ref<DisplayObject>> lit_;
};

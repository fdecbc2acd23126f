// The column of stars beside a chapter's name: one star for every three chapters.
#pragma once

#include "ui/base/RSprite.h"

namespace rescuegirls {

class HillStarList : public RSprite {
 public:
  static constexpr double kPitch = 27;
  static constexpr double kStarWidth = 22;  // The star's picture, which comes once it has loaded.
  explicit HillStarList(int count);
};

}  // namespace rescuegirls

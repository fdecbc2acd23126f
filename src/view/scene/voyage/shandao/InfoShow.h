// The merchant way's effect panel: what the next level adds to the award, in social experience.
#pragma once

#include "ui/base/RSprite.h"

class TextField;

namespace voyage {

class InfoShow : public RSprite {
 public:
  static constexpr Size kSize{548, 168};

  InfoShow();
  void setValue(double now, double next);

 private:
  Ref<TextField> gain_;
};

}  // namespace voyage

// The bun shop's progress bar: a fill clipped to the score, three reward chests at the steps, and a label riding on the
// fill's end with the score against the next goal.
#pragma once

#include <array>

#include "gpu/base/CSprite3D.h"
#include "view/scene/baozipu/BaoziRules.h"

class CImageTextture3D;
class CText3D;

namespace baozipu {

class SprogressBar3D : public CSprite3D {
 public:
  static constexpr double kLength = 757;
  static constexpr double kBackdropX = -2;

  SprogressBar3D();
  void dispose() override;

  void updateAwardPos();
  void update(int score);
  // The middle of step k's chest, 0 to 2.
  double chestCentre(int step) const;

  int maxScore = 500;
  int stepScore1 = 100;
  int stepScore2 = 280;
  int stepScore3 = 500;

 private:
  Steps steps() const { return {{stepScore1, stepScore2, stepScore3}, maxScore}; }

  Ref<CSprite3D> clip_;
  std::array<Ref<CImageTextture3D>, 3> chests_;
  Ref<CSprite3D> label_;
  Ref<CText3D> text_;
};

}  // namespace baozipu

// The pond's activity bar: points towards three reward boxes at 100, 200 and 500, and the counter under the next one.
#pragma once

#include <array>

#include "ui/base/RSprite.h"

class BasicProgressBar;
class FishActiveBox;
class FishActiveTips;
struct DropList;

class FishActive : public RSprite {
 public:
  FishActive();

  void update();
  // The first drop of each box, whose tip the box then shows.
  void BoxOpenTips(const DropList& drops);

 private:
  Ref<BasicProgressBar> bar_;
  std::array<Ref<FishActiveBox>, 3> boxes_;
  Ref<FishActiveTips> tips_;
};

// The gem kinds of one type over the gem window, with level, count and bonuses; an owned one can be picked. The god
// stones' list also leads to the fusion from level 80.
#pragma once

#include <functional>

#include "ui/base/RSprite.h"

struct InfoGem;

class GemSelectListPanel : public RSprite {
 public:
  using PickHandler = std::function<void(Ref<InfoGem>)>;
  static constexpr int kGodStones = 501;
  static constexpr int kFusionFromLevel = 80;

  static void open(int type, PickHandler onPick);
  GemSelectListPanel(int type, PickHandler onPick);

 private:
  void pick(Ref<InfoGem> gem);

  PickHandler onPick_;
};

// The arena tab's content: the left box with the player's standing and the right box with the opponents.
#pragma once

#include "ui/base/RSprite.h"

class BoxLeft;
class BoxRight;
struct InfoArenaLogin;

class ArenaBox : public RSprite {
 public:
  ArenaBox();

  // Ignores none.
  void BindData(const Ref<InfoArenaLogin>& info);

  const Ref<BoxLeft>& boxLf() const { return boxLf_; }
  const Ref<BoxRight>& boxRt() const { return boxRt_; }

 private:
  Ref<BoxLeft> boxLf_;
  Ref<BoxRight> boxRt_;
};

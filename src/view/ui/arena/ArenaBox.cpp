/*
 * Creates the left and right boxes once and hands both the same info; a call without info leaves
 * them showing what they had.
 */
#include "view/ui/arena/ArenaBox.h"

#include "view/ui/arena/BoxLeft.h"
#include "view/ui/arena/BoxRight.h"
#include "view/ui/arena/InfoArenaLogin.h"

namespace {

constexpr Point kLeftAt{30, 128}, kRightAt{332, 124};

}  // namespace

ArenaBox::ArenaBox() : RSprite(true) {
  boxLf_ = addChild(make<BoxLeft>(), kLeftAt);
  boxRt_ = addChild(make<BoxRight>(), kRightAt);
}

void ArenaBox::BindData(const Ref<InfoArenaLogin>& info) {
  if (!info) return;
  boxLf_->bindData(info);
  boxRt_->bindData(info);
}

#include "view/scene/achievement/StepArrows.h"

#include <algorithm>

#include "platform/display/InputEvents.h"
#include "platform/display/Stage.h"
#include "platform/tween/Tween.h"
#include "ui/base/RSprite.h"
#include "ui/button/PBmpButton.h"
#include "ui/scroll/RVScrollBar.h"

namespace achievement {

namespace {

constexpr double kArrowWidth = 60;
constexpr Duration kSlide = 500ms;

}  // namespace

StepArrows::StepArrows(RSprite& list, const Ref<CBigImages>& sheet, Ref<RVScrollBar> scroller, Places places)
    : list_(list), scroller_(std::move(scroller)), places_(places) {
  const double x = (places.width - kArrowWidth) / 2;
  up_ = list.addAt<PBmpButton>({x, 4}, sheet, "gwideBtn_",
                               [this] { slideTo(scroller_->getDisplay()->y() + places_.step); });
  down_ = list.addAt<PBmpButton>({x, places.height - 4}, sheet, "gwideBtn_",
                                 [this] { slideTo(scroller_->getDisplay()->y() - places_.step); });
  down_->setScaleY(-1);
  list.listen(scroller_, Mouse::kDown, [this] { follow(); });
  show(scroller_->getDisplay()->y());
}

void StepArrows::slideTo(double y) {
  const double target = std::clamp(y, places_.end, 0.0);
  list_.tween(scroller_->getDisplay(), kSlide, {.y = target});
  show(target);
}

// An arrow that would slide the list no further greys and takes no tap.
void StepArrows::show(double y) {
  up_->setEnabled(y < 0);
  down_->setEnabled(y > places_.end);
}

// A drag takes the list anywhere, and its glide further: the arrows follow it until it rests.
void StepArrows::follow() {
  following_ = list_.onFrame([this] {
    const auto& content = scroller_->getDisplay();
    show(content->y());
    if (!Stage::get().isPointerDown() && !Tween::isTweening(content)) following_.cancel();
  });
}

}  // namespace achievement

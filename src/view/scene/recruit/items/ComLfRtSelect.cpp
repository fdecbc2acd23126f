/*
 * Steps a count down to 0 at the least and up as long as the owner allows. Both arrows go through
 * setValue, which redraws the number and then tells the owner.
 */
#include "view/scene/recruit/items/ComLfRtSelect.h"

#include <algorithm>

#include "platform/data/Strings.h"
#include "ui/button/PSwfLoaderButton.h"
#include "view/scene/recruit/NowRecruitScene.h"
#include "view/scene/recruit/items/HallStyle.h"

namespace {

constexpr double kWidth = 230;

}  // namespace

ComLfRtSelect::ComLfRtSelect(Action onChange, std::function<bool()> mayIncrease)
    : RSprite(true), onChange_(std::move(onChange)) {
  addPicture({}, hallSheet(), "exchange/bgscale9")->centerOn({kWidth / 2, 30});
  text_ = addLabel({kWidth / 2, 13}, "0", HallStyle::centered(HallStyle::kOnScenery));

  const StatePaths arrow = CommonButtons::named("btn_arrow", "_disable", ".png");
  const auto less = add<PSwfLoaderButton>(arrow);
  const auto more = addAt<PSwfLoaderButton>({kWidth, 0}, arrow);
  // The flip makes the arrow reach left from kWidth.
  more->setScaleX(-1);
  // A press at 0 still calls onChange_, with the count unchanged.
  listen(less, Mouse::kDown, [this] { setValue(std::max(count_ - 1, 0)); });
  listen(more, Mouse::kDown, [this, mayIncrease] {
    if (!mayIncrease || mayIncrease()) setValue(count_ + 1);
  });
}

// No bound is checked here. The count is stored first, so onChange_ can read it from num_curr().
void ComLfRtSelect::setValue(int count) {
  count_ = count;
  text_->setText(concat(count));
  onChange_();
}

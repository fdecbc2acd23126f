/*
 * Reveals a ready-drawn fill by widening the mask over it, while the spark rides on the mask's
 * edge. show() sets the start, then one tween drives both until the bar is full.
 */
#include "view/scene/recruit/items/NowRecruitLoadingBar.h"

#include "platform/display/Shape.h"
#include "platform/tween/Tween.h"
#include "ui/grid9/GridBitmapShape.h"
#include "ui/movie/PMovieTeXiao.h"
#include "view/scene/recruit/NowRecruitScene.h"
#include "view/scene/recruit/items/HallStyle.h"

namespace {

constexpr double kFillWidth = 404;
constexpr double kSparkLag = 10;

}  // namespace

Ref<RSprite> makeBarSpark() {
  const auto spark = make<RSprite>();
  spark->addPicture({}, hallSheet(), "loading/bar_guang")->centerOn({});
  spark->add<PMovieTeXiao>("penxing", 0, 0, 0, nullptr, true);
  return spark;
}

NowRecruitLoadingBar::NowRecruitLoadingBar(const std::string& tip) {
  add<GridBitmapShape>(hallSheet()->getBitmapData("loading/bar_bg"), kSize, Padding(10));
  const auto fill = addPicture({}, hallSheet(), "loading/bar_img");
  fill->setWidth(kFillWidth);
  fill->centerOn({kSize.width / 2, kSize.height / 2});
  window_ = add<Shape>(Rect(0, 0, kSize.width, kSize.height));
  // Scaling the window uncovers the fill without stretching it.
  fill->setMask(window_);
  front_ = addChild(makeBarSpark(), {0, kSize.height / 2});
  addLabel({kSize.width / 2, kSize.height + 20}, tip, HallStyle::centered(HallStyle::kOnPaper))->setBold(true);
}

void NowRecruitLoadingBar::show(Duration time, Action onFull) {
  // At the full 420 the spark stands at 410, just inside the fill, which is 404 wide and centred
  // and so ends at 412.
  const auto follow = [this] { front_->setX(window_->width() - kSparkLag); };
  window_->setScaleX(0.01);
  // Brings the spark to the start before the tween's first step.
  follow();
  filling_ = tween(window_, time, {.scaleX = 1}, {.onUpdate = follow, .onComplete = [this, onFull] {
                                                    // onFull runs while the bar is still shown.
                                                    onFull();
                                                    setVisible(false);
                                                  }});
}

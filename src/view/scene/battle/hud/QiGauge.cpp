/*
 * Repaints the whole bar from the strip's rows at each change of amount: empty slots up to the
 * total, then the filled part over them. The amount shown last decides whether a whole point was
 * gained.
 */
#include "view/scene/battle/hud/QiGauge.h"

#include <algorithm>

#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "ui/movie/PMovieClip.h"

namespace {

constexpr char kShineClip[] = "assets/images/battle/effect/Battle_Shining_MC.swf";
constexpr Point kShine{60, -2};
constexpr int kBarWidth = 152, kRowHeight = 9;
constexpr double kPointWidth = 22, kQuarterWidth = 5;
enum StripRow { kEmptyRow, kFilledRow, kFullRow };

}  // namespace

QiGauge::QiGauge(Ref<BitmapData> strip) : strip_(std::move(strip)), bar_(make<BitmapData>(kBarWidth, kRowHeight)) {
  add<Bitmap>(bar_);
  shine_ = add<PMovieClip>(kShineClip, kShine.x, kShine.y);
  shine_->setVisible(false);
}

QiGauge::~QiGauge() = default;

void QiGauge::setCurrentgas(int quarters) {
  // Going from 7 to 8 quarters shines, from 5 to 7 does not.
  if (quarters / 4 > shown_ / 4) {
    shine_->setVisible(true);
    shine_->play();
  }
  shown_ = std::min(quarters, total_);
  bar_->clear();
  drawRow(kEmptyRow, total_);
  drawRow(shown_ == total_ ? kFullRow : kFilledRow, shown_);
}

void QiGauge::drawRow(int row, int quarters) {
  // A whole point takes 22 and a loose quarter 5, so 10 quarters are 54 wide. Seven points would
  // be 154 and are cut to the bar's 152.
  const double width = std::min<double>(quarters / 4 * kPointWidth + quarters % 4 * kQuarterWidth, kBarWidth);
  if (width > 0) bar_->copyPixels(*strip_, {0, row * kRowHeight, width, kRowHeight}, {});
}

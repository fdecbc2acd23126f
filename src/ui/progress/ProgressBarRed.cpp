/*
 * Sets up a red bar with fixed pictures and positions, and optionally a round badge at its left
 * with an icon in it.
 */
#include "ui/progress/ProgressBarRed.h"

#include "ui/loaders/PSwfBitmap.h"

namespace {

constexpr Point kFillStart{14, 6};
constexpr double kFillEnd = 324;
constexpr Point kBadgeCenter{35, 35};

// Makes room for the badge: the fill from 14 to 324 then runs from 64 to 374, and its length of
// 310 stays.
constexpr Point shift(bool hasBadge) { return hasBadge ? Point(50, 20) : Point(); }

}  // namespace

ProgressBarRed::ProgressBarRed(double x, double y, bool bgCircle, const std::string& bgMsgUrl)
    : BasicProgressBar("assets/images/img/progressBar/bg_gray.swf", shift(bgCircle),
                       "assets/images/img/progressBar/bar_red.swf", kFillStart + shift(bgCircle),
                       kFillEnd + shift(bgCircle).x) {
  setPosition(x, y);
  // This also switches the effect on.
  setTexiaoName("wugong_duanzao_dingji");
  if (!bgCircle) return;
  addImage({}, "assets/images/img/progressBar/bg_msg_small.png");
  // Centred in the callback, as the icon's size is not known before it has loaded.
  icon_ = add<PSwfBitmap>(bgMsgUrl, 0, 0, [](PSwfBitmap& icon) { icon.centerOn(kBadgeCenter); });
}

void ProgressBarRed::setBgMsg(Ref<BitmapData> pixels) {
  // There is no icon yet when the bar was built without a badge.
  if (icon_) icon_->discard();
  icon_ = add<Bitmap>(std::move(pixels));
  icon_->centerOn(kBadgeCenter);
}

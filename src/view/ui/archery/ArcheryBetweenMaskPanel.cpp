/*
 * Shows progress by sliding a mask over a fill picture of full width. initPanel creates the parts
 * and has to run before updateData, which uses them unchecked. Mask and arrow both move by the
 * width that filled returns and in the same time, so the arrow keeps to the fill's end.
 */
#include "view/ui/archery/ArcheryBetweenMaskPanel.h"

#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "platform/text/TextField.h"
#include "ui/base/FillFigure.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/sheet/CBigImages.h"

namespace {

// Placed at -580, a mask of 597 ends at 17, which is kAlwaysShown.
constexpr double kMaskWidth = 597;
constexpr Point kArrowAt{0, 25};
constexpr Point kTextAt{280, 0};
constexpr Duration kSlide = 1s;

}  // namespace

ArcheryBetweenMaskPanel::ArcheryBetweenMaskPanel() = default;

void ArcheryBetweenMaskPanel::dispose() {
  RSprite::dispose();
  fill_ = nullptr;
  mask_ = nullptr;
  arrow_ = nullptr;
  text_ = nullptr;
}

void ArcheryBetweenMaskPanel::initPanel(Arg<CBigImages> sheet) {
  addPicture({}, sheet, "loading1");
  fill_ = addPicture({}, sheet, "loading2");
  mask_ = addAt<Shape>({kMaskFrom, 0});
  mask_->graphics().fillRect({0, 0, kMaskWidth, fill_->height()}, 0xFFFFFF);
  fill_->setMask(mask_);
  arrow_ = addImage(kArrowAt, "assets/images/img/img_upArrow.png");
  text_ = addLabel(kTextAt, "100/100", {.color = 0xFFFFFF, .size = 24, .bold = true});
}

int ArcheryBetweenMaskPanel::filled(int count, int total, double fillWidth) {
  if (total == 0) return 0;
  // For a fill 597 wide, 30 of 100 gives 30 * 580 / 100 = 174. The fraction is dropped, and a
  // count above the total is not capped.
  return static_cast<int>(static_cast<double>(count) * (fillWidth - kAlwaysShown) / total);
}

void ArcheryBetweenMaskPanel::updateData(int count, int total) {
  text_->setText(std::to_string(count) + "/" + std::to_string(total));
  const int w = filled(count, total, fill_->width());
  // With w = 174 the mask moves to -406 and ends at 191, that is 17 + 174.
  tween(mask_, kSlide, {.x = kMaskFrom + w});
  // The first few pixels of the fill always show; the figure moves its end over the rest.
  FillFigure::declare(*fill_, {.track = {kAlwaysShown, 0, fill_->width() - kAlwaysShown, fill_->height()},
                               .share = total > 0 ? static_cast<double>(count) / total : 0});
  tween(arrow_, kSlide, {.x = w - 1.0});
}

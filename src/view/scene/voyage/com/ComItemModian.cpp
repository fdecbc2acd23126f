/*
 * Lays out label, value and plate again whenever a text changes, and the plate alone when its
 * loader calls back. The order matters: the value's width limits the label, the label's end places
 * the value, and the value's end sets the plate's stretch.
 */
#include "view/scene/voyage/com/ComItemModian.h"

#include <algorithm>

#include "platform/display/BitmapData.h"
#include "ui/loaders/PSwfBitmap.h"

namespace {

constexpr char kPlate[] = "assets/images/ui/voyage/common/bg_mo.png";
const LabelStyle kStyle{.color = 0x530E06, .size = 24};
constexpr double kPlateEnd = 8;  // Past the end of a line that outruns the plate.

}  // namespace

ComItemModian::ComItemModian(std::string title, std::string desc, int gap, double room) : gap_(gap), room_(room) {
  plate_ = addAt<PSwfBitmap>({}, kPlate, 0, 0, [this](PSwfBitmap&) { fitPlate(); });
  LabelStyle titleStyle = kStyle;
  titleStyle.width = room;
  title_ = addLabel({0, 0}, "", titleStyle);
  desc_ = addLabel({0, 0}, std::move(desc), kStyle);
  updateTitle(std::move(title));
}

void ComItemModian::updateDesc(std::string html) {
  desc_->setHtml(std::move(html));
  fitTitle();
}

void ComItemModian::updateTitle(std::string html) {
  title_->setHtml(std::move(html));
  fitTitle();
}

void ComItemModian::fitTitle() {
  // With a room of 300, a gap of 10 and a value 90 wide, the label may take 200. The floor of 1
  // keeps the width positive when the value fills the room; a room of 0 means no limit.
  if (room_ > 0) title_->setShrinkWidth(std::max(room_ - gap_ - desc_->textWidth(), 1.0));
  desc_->setX(title_->x() + title_->textWidth() + gap_);
  fitPlate();
}

void ComItemModian::fitPlate() {
  // The loader may call back while it is still being constructed, when plate_ and desc_ are both
  // null, and the texts may be set before the picture is there.
  if (!plate_ || !plate_->bitmapData() || plate_->bitmapData()->width() <= 0) return;
  const double natural = plate_->bitmapData()->width();
  // A plate 200 wide under a line ending at 242 is scaled by 250 / 200 = 1.25; a shorter line
  // leaves it at 1.
  plate_->setScaleX(std::max(1.0, (desc_->x() + desc_->textWidth() + kPlateEnd) / natural));
}

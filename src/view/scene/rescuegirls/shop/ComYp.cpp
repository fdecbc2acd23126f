/*
 * Shows an icon with a label beside it, and keeps the exact number while the label gets numToWan's
 * text.
 */
#include "view/scene/rescuegirls/shop/ComYp.h"

#include "core/rtools/Format.h"

namespace rescuegirls {

ComYp::ComYp() {
  addImage({}, "assets/images/img/img_ys.png");
  text_ = addLabel({44, 6}, "0", {.color = 0xFFF1D4, .size = 24, .bold = true});
}

void ComYp::updateNum(double n) {
  num_ = n;
  text_->setText(RTools::numToWan(n));
}

}  // namespace rescuegirls

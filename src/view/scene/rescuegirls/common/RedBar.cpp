/*
 * Crops the fill to a width that follows the health: 50 of 200 gives 40 + 0.25 * 200 = 90 pixels.
 */
#include "view/scene/rescuegirls/common/RedBar.h"

#include <algorithm>

#include "ui/loaders/PSwfBitmap.h"

namespace rescuegirls {

RedBar::RedBar() {
  addImage({}, "assets/images/ui/rescuegirls/common/role/bar1.png");
  fill_ = addImage({}, "assets/images/ui/rescuegirls/common/role/bar2.png");
  update(1, 1);
}

// A total below 1 counts as 1, which rules out a division by zero.
double RedBar::windowWidth(double curr, double total) { return kMinWidth + curr / std::max(total, 1.0) * kSpan; }

void RedBar::update(double curr, double total) { fill_->setScrollRect(Rect{0, 0, windowWidth(curr, total), kHeight}); }

}  // namespace rescuegirls

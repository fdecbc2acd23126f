/*
 * Shows the sale picture and binds a tip that gives the discount factor in tenths.
 */
#include "view/ui/forge/forging/SaleFlag.h"

#include <cmath>

#include "core/ColorManager.h"
#include "core/Lan.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/tips/CTips.h"

namespace {

constexpr uint32_t kTextSale = 22034;

}  // namespace

SaleFlag::SaleFlag(double discountFactor) {
  addImage({}, "assets/images/img/img_tehui.png");
  // Keeps two decimals: 0.856 becomes 856 / 100 = 8.56.
  const double tenths = std::round(discountFactor * 1000) / 100;
  CTips::bindingTxt(this, Lan::t(kTextSale, ColorManager::HTML_COLOR_YELLOW, tenths));
}

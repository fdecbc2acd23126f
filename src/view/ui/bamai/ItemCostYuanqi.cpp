/*
 * Places a caption, an icon and an amount side by side once, after which updateCost changes just
 * the amount's text.
 */
#include "view/ui/bamai/ItemCostYuanqi.h"

#include "core/Lan.h"
#include "platform/data/Strings.h"
#include "ui/loaders/CImageCache.h"

namespace {

constexpr uint32_t kTextCost = 1051;
constexpr uint32_t kInk = 0x4A2A12;
constexpr uint32_t kPriceColor = 0xFF6204;
constexpr double kIconGap = 6;
constexpr double kIconWidth = 36;

}  // namespace

ItemCostYuanqi::ItemCostYuanqi() {
  const auto need = addLabel({}, Lan::t(kTextCost), {.color = kInk, .size = 22});
  // The icon follows the measured caption: a caption 44 wide puts the icon at 50 and the amount at
  // 92.
  const double iconX = need->width() + kIconGap;
  addAt<CImageCache>({iconX, -4}, "assets/images/img/icon_yuanqi.png");
  price_ = addLabel({iconX + kIconWidth + kIconGap, 0}, "0", {.color = kPriceColor, .size = 22});
}

void ItemCostYuanqi::updateCost(int price) { price_->setText(concat(price)); }

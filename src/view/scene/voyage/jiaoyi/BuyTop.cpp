/*
 * Redraws the header from one market record: the icon, the name, then two captioned lines for the
 * remaining limit and the price. Each update starts from an empty sprite, so it can be called
 * again with another record.
 */
#include "view/scene/voyage/jiaoyi/BuyTop.h"

#include "core/Lan.h"
#include "platform/data/Strings.h"
#include "view/scene/voyage/com/ComItemModian.h"
#include "view/scene/voyage/dataModel/VoyageGoods.h"
#include "view/scene/voyage/jiaoyi/CityGoodData.h"
#include "view/scene/voyage/jiaoyi/GoodsLook.h"
#include "view/scene/voyage/jiaoyi/VoyageJiaoyiUI.h"

namespace {

constexpr uint32_t kCount = 37009, kPrice = 37010, kLimit = 37011, kUnlimited = 37012, kVeryLow = 37013;
constexpr Point kNameAt{110, 0};
constexpr Point kCountAt{110, 40};
constexpr Point kPriceAt{110, 76};

// Low and lowest prices are green, high and highest red, and other grades keep the plain number.
// The two extremes also get a mark in text: a translated suffix for the lowest, an exclamation
// mark for the highest.
std::string priceText(const CityGoodData& goods) {
  const std::string price = concat(goods.show_price);
  switch (goods.price_status) {
    case VoyageGoods::kLow: return concat("<font color='#5DB10A'>", price, "</font>");
    case VoyageGoods::kHigh: return concat("<font color='#B90000'>", price, "</font>");
    case VoyageGoods::kLowest: return concat("<font color='#5DB10A'>", price, "</font>", Lan::t(kVeryLow));
    case VoyageGoods::kHighest: return concat("<font color='#B90000'>", price, " !</font>");
    default: return price;
  }
}

}  // namespace

void BuyTop::update(const CityGoodData* goods) {
  // Clearing comes before the null test, so a null record leaves the header empty.
  disposeChildren();
  if (!goods) return;
  GoodsLook::addIcon(*this, VoyageJiaoyiUI::getInstance().bigImages(), {}, goods->goods_id, goods->isSpecial(), 4);
  addLabel(kNameAt, escapeHtml(goods->name), {.color = 0xFF6204, .size = 24});
  // The limit from the goods' row decides here, not isSpecial(); 0 reads as unlimited.
  const std::string left = goods->special_limit_num > 0
                               ? concat(goods->left_num, Lan::t(kLimit, goods->special_limit_num))
                               : Lan::t(kUnlimited);
  addAt<ComItemModian>(kCountAt, Lan::t(kCount), left);
  addAt<ComItemModian>(kPriceAt, Lan::t(kPrice), priceText(*goods));
}

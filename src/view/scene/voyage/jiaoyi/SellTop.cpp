/*
 * Draws the goods' icon, name and three figures, and supplies the unit price that the sale summary
 * also uses, so head and summary agree.
 */
#include "view/scene/voyage/jiaoyi/SellTop.h"

#include "core/Lan.h"
#include "platform/data/Strings.h"
#include "view/scene/voyage/com/ComItemModian.h"
#include "view/scene/voyage/dataModel/MyGoodData.h"
#include "view/scene/voyage/jiaoyi/GoodsLook.h"
#include "view/scene/voyage/jiaoyi/VoyageJiaoyiUI.h"

namespace {

constexpr uint32_t kCount = 37009, kPrice = 37010, kDifference = 37023;
constexpr Point kNameAt{110, 0};
constexpr Point kCountAt{110, 36};
constexpr Point kPriceAt{110, 66};
constexpr Point kDifferenceAt{110, 96};

}  // namespace

int SellTop::unitPrice(const MyGoodData& goods) {
  // Each `can_sell` below kSellable takes the bargain price.
  return goods.can_sell < MyGoodData::kSellable ? goods.bargain_price : goods.show_price;
}

void SellTop::update(const MyGoodData* goods) {
  // Cleared first, so update can be repeated; a null goods leaves the head empty.
  disposeChildren();
  if (!goods) return;
  GoodsLook::addIcon(*this, VoyageJiaoyiUI::getInstance().bigImages(), {}, goods->goods_id, goods->special_type > 0, 4);
  addLabel(kNameAt, escapeHtml(goods->name), {.color = 0xFF6204, .size = 24});
  const int unit = unitPrice(*goods);
  addAt<ComItemModian>(kCountAt, Lan::t(kCount), concat(goods->num));
  addAt<ComItemModian>(kPriceAt, Lan::t(kPrice), concat(unit));
  // Negative at a loss: a unit price of 80 against 100 paid shows -20.
  addAt<ComItemModian>(kDifferenceAt, Lan::t(kDifference), concat(unit - goods->my_price));
}

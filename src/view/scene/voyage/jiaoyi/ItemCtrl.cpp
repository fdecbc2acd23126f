/*
 * Draws one row of the price-control list and turns its two buttons into bubbling events. The
 * background and buttons are made once, while the icon, name and price sit in content_ and are
 * rebuilt by each setData.
 */
#include "view/scene/voyage/jiaoyi/ItemCtrl.h"

#include "core/Lan.h"
#include "platform/data/Strings.h"
#include "platform/display/Bitmap.h"
#include "platform/text/TextField.h"
#include "ui/button/PBmpButton.h"
#include "view/scene/voyage/dataModel/VoyageGoods.h"
#include "view/scene/voyage/jiaoyi/ExchangeEvent.h"
#include "view/scene/voyage/jiaoyi/GoodsLook.h"
#include "view/scene/voyage/jiaoyi/VoyageJiaoyiUI.h"

namespace {

constexpr Point kIconAt{20, 14};
constexpr Point kNameAt{120, 18};
constexpr Point kPriceAt{120, 62};
constexpr Point kDownAt{520, 30};
constexpr Point kUpAt{660, 30};

}  // namespace

ItemCtrl::ItemCtrl() : RSprite(true) {
  const auto& window = VoyageJiaoyiUI::getInstance();
  addChild(make<Bitmap>(window.itemBMD3()));
  // A separate layer, so that clearing it for a redraw leaves the background and the buttons
  // alone.
  content_ = add<RSprite>(true);
  down_ = addAt<PBmpButton>(kDownAt, window.bigImages(), "ctrl/btn_down", [this] { emit(ExchangeEvent::DOWN_PRICE); });
  up_ = addAt<PBmpButton>(kUpAt, window.bigImages(), "ctrl/btn_up", [this] { emit(ExchangeEvent::UP_PRICE); });
}

void ItemCtrl::setData(Ref<CityGoodData> record) {
  data_ = std::move(record);
  content_->disposeChildren();
  // A null record leaves the row blank but its buttons in place; CtrlAlert ignores events from
  // such a row.
  if (!data_) return;
  const auto& sheet = VoyageJiaoyiUI::getInstance().bigImages();
  const CityGoodData& goods = *data_;
  GoodsLook::addIcon(*content_, sheet, kIconAt, goods.goods_id, goods.isSpecial());
  content_->addLabel(kNameAt, escapeHtml(goods.name), {.color = 0x530E06, .size = 24});
  GoodsLook::addLabelledPrice(*content_, sheet, kPriceAt, goods.show_price, goods.price_status, 0x00538D);
  // Both buttons are set on each call, because the same row is filled again after a change and its
  // grade may have moved to or away from an end.
  down_->setEnabled(goods.price_status != VoyageGoods::kLowest);
  up_->setEnabled(goods.price_status != VoyageGoods::kHighest);
}

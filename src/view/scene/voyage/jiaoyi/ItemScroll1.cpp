/*
 * Draws one row of the city market from its record and raises an event when the buy button is
 * pressed. The background stays for the row's life, while setData clears and rebuilds the rest,
 * the button included.
 */
#include "view/scene/voyage/jiaoyi/ItemScroll1.h"

#include "core/Lan.h"
#include "platform/data/Strings.h"
#include "platform/display/Bitmap.h"
#include "platform/text/TextField.h"
#include "ui/button/PBmpButton.h"
#include "view/scene/voyage/jiaoyi/ExchangeEvent.h"
#include "view/scene/voyage/jiaoyi/GoodsLook.h"
#include "view/scene/voyage/jiaoyi/VoyageJiaoyiUI.h"

namespace {

constexpr uint32_t kLeft = 37009, kUnlimited = 37012, kVolume = 37019;
constexpr uint32_t kNameColor = 0x530E06, kCountColor = 0x00538D;
constexpr Point kIconAt{14, 14};
constexpr Point kNameAt{104, 10};
constexpr double kNameWidth = 95;
constexpr Point kCountAt{104, 72};  // above the row frame's lower border
constexpr Point kPriceAt{214, 12};
constexpr Point kVolumeAt{214, 46};
constexpr Point kBuyAt{340, 32};
constexpr double kBeforeButton = 6;

}  // namespace

ItemScroll1::ItemScroll1() : RSprite(true) {
  addChild(make<Bitmap>(VoyageJiaoyiUI::getInstance().itemBMD1()));
  content_ = add<RSprite>(true);
}

void ItemScroll1::setData(Ref<CityGoodData> record) {
  data_ = std::move(record);
  // Comes before the null test, so a null record removes the old goods together with its buy
  // button.
  content_->disposeChildren();
  if (!data_) return;
  const auto& sheet = VoyageJiaoyiUI::getInstance().bigImages();
  const CityGoodData& goods = *data_;
  GoodsLook::addIcon(*content_, sheet, kIconAt, goods.goods_id, goods.isSpecial());
  content_->addLabel(kNameAt, escapeHtml(goods.name),
                     {.color = kNameColor, .size = 20, .width = kNameWidth, .wrap = true});
  // The remaining count is shown for special goods alone; others read as unlimited whatever
  // left_num holds.
  content_->addLabel(kCountAt, goods.isSpecial() ? concat(Lan::t(kLeft), goods.left_num) : Lan::t(kUnlimited),
                     {.color = kCountColor, .size = 18});
  // The room is 340 - 214 - 6 = 120 pixels, so that label and price end before the buy button. The
  // volume below gets the same width.
  GoodsLook::addLabelledPrice(*content_, sheet, kPriceAt, goods.show_price, goods.price_status, kNameColor, 22,
                              kBuyAt.x - kPriceAt.x - kBeforeButton);
  content_->addLabel(kVolumeAt, concat(Lan::t(kVolume), goods.volume),
                     {.color = kNameColor, .size = 22, .width = kBuyAt.x - kVolumeAt.x - kBeforeButton});
  // The row itself emits the event, not the button, so the receiver finds the row and its record
  // as the target.
  const auto buy = content_->addAt<PBmpButton>(kBuyAt, sheet, "btn_buy", [this] { emit(ExchangeEvent::BUY_GOODS); });
  // The server's can_buy decides; it stays 0, and the button disabled, when the entry lacks it.
  buy->setEnabled(goods.can_buy > 0);
}

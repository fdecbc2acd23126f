/*
 * Draws one offer in one of two arrangements: the Korean edition puts the gold before the price,
 * the others the price before the gold. The pictures come from the shared sheet, except the Korean
 * currency sign, which is loaded on its own; there the price and the button appear only once it
 * has arrived. Either way the button hands the row's own copy of the offer to the handler.
 */
#include "sdk/topUp/BuyItem.h"

#include "core/ColorManager.h"
#include "core/ConfigManager.h"
#include "core/Editions.h"
#include "platform/data/Strings.h"
#include "platform/text/TextField.h"
#include "sdk/logo/PackagePicture.h"
#include "sdk/topUp/MoneyShow.h"
#include "ui/button/PBmpButton.h"
#include "ui/sheet/CBigImages.h"

namespace {

constexpr uint32_t kInk = ColorManager::TXT_COLOR_BLACK;
constexpr char kSmallGold[] = "else/icon_gold_small";
constexpr Point kGoldPicture{10, 5};
constexpr Point kEqualsSign{296, 30};
constexpr Point kButton{550, 15};

// Names the sheet's region with the currency sign; an edition without a case of its own gets
// "money".
const char* currencyRegion() {
  switch (ConfigManager::APP_type) {
    case 5:
    case 13: return "money2";
    case 10: return "money3";
    default: return "money";
  }
}

}  // namespace

BuyItem::BuyItem(GoldOffer offer, BuyHandler onBuy, Ref<CBigImages> sheet)
    : RSprite(true), offer_(std::move(offer)), onBuy_(std::move(onBuy)), sheet_(std::move(sheet)) {
  addPicture({}, sheet_, "itemBG");
  addPicture(kGoldPicture, sheet_, "gold/" + offer_.icon);
  ConfigManager::APP_type == kKoreanEdition ? layOutGoldFirst() : layOutPriceFirst();
}

void BuyItem::layOutPriceFirst() {
  constexpr LabelStyle kStyle{.color = kInk, .size = 40};
  addAt<MoneyShow>({128, 30}, offer_.price, sheet_->getBitmapData(currencyRegion()));
  addLabel(kEqualsSign, "=", kStyle);
  addPicture({336, 35}, sheet_, kSmallGold);
  // The label takes markup, so the server's text is escaped to appear as it stands.
  addLabel({381, 30}, escapeHtml(offer_.num), kStyle);
  addBuyButton();
}

void BuyItem::layOutGoldFirst() {
  constexpr LabelStyle kStyle{.color = kInk, .size = 30};
  static constexpr Point kPriceTopRight{506, 22};
  const auto amount = addLabel({158, 30}, escapeHtml(offer_.num), kStyle);
  // The icon follows the measured text: an amount 60 wide at x 158 puts it at 158 + 60 + 10 = 228.
  addPicture({amount->x() + amount->textWidth() + 10, amount->y()}, sheet_, kSmallGold);
  addLabel(kEqualsSign, "=", kStyle);

  const char* currency = ConfigManager::deviceType == kDeviceIos ? "logo_korea/money2.png" : "logo_korea/money.png";
  loadPackagePicture(*this, currency, [this](Ref<BitmapData> pixels) {
    const auto price = add<MoneyShow>(offer_.price, std::move(pixels));
    // The width is known only after the digits are drawn, so the price is placed afterwards by its
    // right edge: 120 wide, it starts at 506 - 120 = 386.
    price->setPosition(kPriceTopRight.x - price->width(), kPriceTopRight.y);
    addBuyButton();
  });
}

void BuyItem::addBuyButton() {
  addAt<PBmpButton>(kButton, sheet_, "cz", [this] { onBuy_(offer_); })->moveClickNum = Tap::kTravel;
}

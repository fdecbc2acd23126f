#include "view/scene/rescuegirls/shop/ItemShop.h"

#include "core/rtools/Colors.h"
#include "core/rtools/Html.h"
#include "model/drop/DropItem.h"
#include "platform/data/Strings.h"
#include "platform/display/Bitmap.h"
#include "platform/display/InputEvents.h"
#include "ui/button/PBmpButton.h"
#include "ui/icon/ItemDropDataBox.h"
#include "view/scene/rescuegirls/shop/ShopScene.h"

namespace rescuegirls {
namespace {

// The sold-out stamp lies over the icon's corner, clear of the name above it.
constexpr Point kIcon{107, 46}, kName{22, 12}, kPriceIcon{96, 150}, kPrice{136, 152}, kBuy{87, 184}, kStamp{150, 48};
// The name keeps clear of the card's frame, set smaller where it is long: Frostmoon Sword Crystal touched both sides.
constexpr double kCardWidth = 295;
constexpr double kNameWidth = kCardWidth - 2 * kName.x;

}  // namespace

void ItemShop::render() {
  disposeChildren();
  buy_ = nullptr;
  soldOut_ = nullptr;
  if (isNull()) return;
  const Value& goods = data();
  const auto& sheet = ShopScene::getInstance().bigImages;
  addPicture({}, sheet, "底框");
  const auto icon = addAt<ItemDropDataBox>(kIcon);
  const Value& drops = goods["drop_info"];
  if (drops.isList() && !drops.empty()) icon->updateData(DropRecord(drops[0]));
  if (const auto& item = icon->itemData()) {
    addLabel(kName, RTools::plainInColor(item->name, RTools::getHTMLColor(item->colors)),
             {.size = 24, .bold = true, .width = kNameWidth, .align = TextAlign::Center});
  }
  addImage(kPriceIcon, "assets/images/img/img_ys.png");
  addLabel(kPrice, concat(goods["use_num"].toInt()), {.color = 0x530E06, .size = 26, .bold = true});
  buy_ = addAt<PBmpButton>(kBuy, sheet, "btn_buy", [this] {
    if (!isNull() && onBuy_) onBuy_(*this);
  });
  buy_->moveClickNum = Tap::kTravel;
  soldOut_ = addPicture(kStamp, sheet, "售罄");
  setCanBuy(goods["can_buy"].toInt() > 0);
}

void ItemShop::setCanBuy(bool canBuy) {
  canBuy_ = canBuy;
  if (buy_) buy_->setEnabled(canBuy);
  if (soldOut_) soldOut_->setVisible(!canBuy);
}

}  // namespace rescuegirls

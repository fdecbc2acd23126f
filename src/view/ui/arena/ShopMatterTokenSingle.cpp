/*
 * Lays out one good from its record and sends the purchase of the chosen quantity. The quantity
 * and the total are fixed at the tap, and the answer only brings the new token balance and
 * triggers the message.
 */
#include "view/ui/arena/ShopMatterTokenSingle.h"

#include "core/Lan.h"
#include "core/rtools/Colors.h"
#include "model/UserDataManager.h"
#include "server/PHPServer.h"
#include "ui/alert/RAlert.h"
#include "ui/base/TipBinding.h"
#include "ui/button/PStateButton.h"
#include "ui/chooser/SAccelerateSteper.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/icon/ItemMatterTbBox.h"
#include "ui/message/RCircleLoading.h"
#include "ui/sheet/CBigImages.h"
#include "ui/tips/CTips.h"
#include "view/ui/arena/ArenaUI.h"
#include "view/ui/arena/Shop.h"

namespace {

constexpr int kPriceText = 1249, kPriceTip = 26002, kBoughtText = 26003;
constexpr Point kIconAt{20, 14};
constexpr Point kNameAt{120, 16}, kPriceAt{120, 60};
constexpr Point kStepperAt{430, 26};
constexpr Point kBuyAt{690, 26};
constexpr Size kPriceArea{120, 40};

}  // namespace

ShopMatterTokenSingle::ShopMatterTokenSingle(InfoShopMatterToken record) : RSprite(true), record_(std::move(record)) {
  const auto& sheet = Shop::cBigImages;
  addPicture({}, sheet, "bg_single");
  addAt<ItemMatterTbBox>(kIconAt, record_.matterTb, 0, 0, 1, false)->openTips();
  addLabel(kNameAt, record_.matterTb ? escapeHtml(record_.matterTb->name()) : "", {.color = 0x530E06});
  const auto label = addLabel(kPriceAt, Lan::t(kPriceText), {.color = 0x00538D});
  // Label, price and token icon stand in one line, each placed from the right edge of the one
  // before, so they must be created in this order.
  const auto price = addAt<CBmpNumEasy>({label->bounds().right() + 6, kPriceAt.y + 4}, record_.price(), 0);
  addPicture({price->bounds().right() + 6, kPriceAt.y}, sheet, "else/icon_token_small");
  const auto tipArea = add<RSprite>(true);
  // A fully transparent area over the price line, from y 54 to 94, that carries the tip for the
  // label, digits and icon together.
  tipArea->graphics().fillRect({kPriceAt.x, kPriceAt.y - 6, kPriceArea.width, kPriceArea.height}, 0, 0);
  CTips::bindingTxt(tipArea, Lan::t(kPriceTip));
  quantity_ = addAt<SAccelerateSteper>(kStepperAt, 1, 1, kMost);
  addAt<PStateButton>(kBuyAt, sheet, "btn_buy", [this] { buy(); })->moveClickNum = Tap::kTravel;
}

int ShopMatterTokenSingle::quantity() const { return static_cast<int>(quantity_->num_curr()); }

void ShopMatterTokenSingle::buy() {
  const std::string name = record_.matterTb ? record_.matterTb->name() : "";
  // The message tells what the purchase took: the row's price may stand below the list's edge as its button is tapped.
  const int count = quantity();
  // Widened before the multiplication, since an int product could overflow: 30,000,000 * 99 is
  // 2,970,000,000, above the int limit of 2,147,483,647.
  const long long paid = static_cast<long long>(record_.price()) * count;
  // The handler captures the name and the total by value and not the row, because ShopList may
  // have disposed of the row before the answer comes.
  RCircleLoading::send(kBuy, {playerId(), record_.id, count}, {.success = [name, paid](const Value& content) {
                         // The balance is shown only while the arena is on the display list; the
                         // message below appears either way.
                         if (ArenaUI::getInstance().parent()) {
                           ArenaUI::getInstance().updateToken(content["balance_linpai"].toInt());
                         }
                         RAlert::floatMsg(Lan::t(kBoughtText, escapeHtml(name), paid));
                       }});
}

/*
 * Shows the inn's goods in a dialog and redraws them from each shop answer. open() registers the
 * shop with the scene, and purchases, refreshes and the request at the end of the countdown go out
 * through NewHotelScene::sendAction(), whose answers the scene applies. update() rebuilds what
 * depends on the answer inside cards_, while the hint stays. ShopBox draws a single offer.
 */
#include "view/scene/newHotel/Shop.h"

#include "core/ConfigManager.h"
#include "core/Lan.h"
#include "core/rtools/Format.h"
#include "model/UserDataManager.h"
#include "model/drop/DropItem.h"
#include "model/drop/PGetDropArray.h"
#include "model/drop/RGetDropItem.h"
#include "platform/data/Strings.h"
#include "platform/display/Bitmap.h"
#include "platform/text/TextField.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/alert/RAlert.h"
#include "ui/award/ItemShow.h"
#include "ui/base/PCountdown.h"
#include "ui/button/RButton.h"
#include "ui/digits/CBmpNumEasy.h"
#include "view/scene/newHotel/NewHotelScene.h"

namespace newHotel {

namespace {

constexpr char kShop[] = "InnService.shop";
constexpr char kBuy[] = "InnService.buyItem";
constexpr char kRefresh[] = "InnService.goldRefreshShop";
constexpr uint32_t kClockText = 4029;
constexpr uint32_t kGoldWord = 4013;
constexpr uint32_t kRefreshQuestion = 4014;
constexpr int kWidth = 820;
constexpr int kHeight = 560;
constexpr Point kHintAt{40, 50};
constexpr Point kClockAt{60, 100};
constexpr Point kRefreshAt{520, 90};
constexpr Point kCardsAt{40, 145};
constexpr Size kCard{250, 205};
// Inside a card: the price under the item, the buy button or the sold mark under the price.
constexpr Point kSilverAt{20, 106};
constexpr Point kPriceAt{60, 108};
constexpr Point kBuyAt{48, 138};
constexpr Point kBoughtAt{78, 142};
constexpr Point kItemAt{12, 12};
constexpr double kNameEnd = 218;  // Clear of the card's frame and its corner marks.
// Dark on the paper of the dialog.
constexpr uint32_t kClockLabelColor = 0x6B3A1E;
constexpr uint32_t kClockColor = 0x1D7A3A;
constexpr double kClockGap = 8;
constexpr int kPerRow = 3;
constexpr int kMostCards = 2 * kPerRow;  // The dialog has room for two rows.
constexpr double kSilverThreshold = 10000;

}  // namespace

void Shop::open(const Value& answer) {
  const auto shop = make<Shop>(answer);
  // The dialog starts closed, so that its title is set and the scene knows the shop before
  // autoShow().
  const auto dialog = PAlertPanel::showPanel(shop, kWidth, kHeight, {.open = false});
  dialog->setTitle(NewHotelScene::getInstance().getB("shop_title"));
  NewHotelScene::getInstance().shop = shop;
  dialog->autoShow();
}

Shop::Shop(const Value& answer) : RSprite(true) {
  addChild(NewHotelScene::getInstance().getB("shop_hint", kHintAt.x, kHintAt.y));
  // Holds the goods, the clock and the refresh button, so that update() can drop them all with one
  // call.
  cards_ = addAt<RSprite>(kCardsAt, true);
  update(answer);
}

void Shop::update(const Value& answer) {
  cards_->disposeChildren();
  const NewHotelScene& scene = NewHotelScene::getInstance();
  int index = 0;
  // The keys are the drop ids that ShopBox looks up and sends back when buying. Goods beyond the
  // sixth are not drawn.
  for (const auto& [id, entry] : answer["shop"]["items"].entries()) {
    if (index == kMostCards) break;
    // Filled row by row: index 4 is column 1 of row 1, at 250, 205.
    const auto card = cards_->addAt<ShopBox>({(index % kPerRow) * kCard.width, (index / kPerRow) * kCard.height},
                                             std::atoi(id.c_str()), entry["buy"].toInt() != 0, entry["price"].toInt());
    (void)card;
    ++index;
  }
  // Positions are given for the dialog, but the label is a child of cards_, so the container's
  // offset is taken away: 60, 100 becomes 20, -45.
  const auto label = cards_->addLabel({kClockAt.x - kCardsAt.x, kClockAt.y - kCardsAt.y}, Lan::t(kClockText),
                                      {.color = kClockLabelColor, .size = 24});
  const auto clock =
      cards_->addLabel({label->x() + label->width() + kClockGap, label->y()}, {}, {.color = kClockColor, .size = 24});
  // Replaces the countdown of the previous answer, whose clock label was disposed above. When the
  // time is up it requests the shop again.
  countdown_ = PCountdown::askAgain(
      *this, answer["shop"]["cd_time"].toInt() + kAskMargin, nullptr, [] { NewHotelScene::sendAction(kShop, {}); },
      [clock](int left) { clock->setHtml(RTools::secToClockStr(left)); }, 500ms);
  // Kept for refresh(), so that the question names the price from the latest answer.
  refreshGold_ = answer["need_gold"].toInt();
  const auto button = cards_->add<RButton>(0, 0, [this] { refresh(); });
  button->updateBitmapData(scene.getD("btn_shop_refresh1"), scene.getD("btn_shop_refresh2"));
  button->setPosition(kRefreshAt.x - kCardsAt.x, kRefreshAt.y - kCardsAt.y);
  // In this area the price is not written beside the button; the question in refresh() still
  // receives it.
  if (ConfigManager::areaLan != kAreaVietnam) {
    cards_->addLabel({button->x() + button->width() + 8, button->y() + 12}, concat(refreshGold_, Lan::t(kGoldWord)),
                     {.color = 0xFF6204, .size = 22});
  }
}

void Shop::refresh() {
  RAlert::showGold(Lan::t(kRefreshQuestion), refreshGold_, [] { NewHotelScene::sendAction(kRefresh, {}); }, kRefresh);
}

void Shop::dispose() {
  countdown_ = nullptr;
  // From here on the scene has no shop to hand an answer to.
  NewHotelScene::getInstance().shop = nullptr;
  RSprite::dispose();
}

ShopBox::ShopBox(int dropId, bool bought, int price) : RSprite(true) {
  const NewHotelScene& scene = NewHotelScene::getInstance();
  const DropList drops = PGetDropArray::getDropArray(dropId);
  // Only the first drop is shown. If the id yields none, the card is plain and has no item, but
  // still gets its price and its button or sold mark.
  const Ref<DropItem> item = drops.empty() ? nullptr : RGetDropItem::getDropItem(drops.front());
  const bool premium = item && item->colors >= 4;
  addChild(scene.getB(premium ? "shop_card_premium" : "shop_card"));
  // The limit is measured from the item's own left edge: 218 - 12 = 206.
  if (item) addAt<ItemShow>(kItemAt, item, 5, 1, true)->keepNameLeftOf(kNameEnd - kItemAt.x);
  addChild(scene.getB("shop_silver", kSilverAt.x, kSilverAt.y));
  addAt<CBmpNumEasy>(kPriceAt, 0, 0)->update(RTools::numToWan(price, kSilverThreshold, 1));
  if (bought) {
    addChild(scene.getB("shop_bought", kBoughtAt.x, kBoughtAt.y));
    // A sold offer ends here, so it has no buy button.
    return;
  }
  // Captures the id alone and not the card, which the next update() disposes.
  const auto buy = add<RButton>(0, 0, [dropId] { NewHotelScene::sendAction(kBuy, {dropId}); });
  const auto up = scene.getD("btn_buy1");
  const auto down = scene.getD("btn_buy2");
  // A premium card's button rests pressed and lights when pressed.
  buy->updateBitmapData(premium ? down : up, premium ? up : down);
  buy->setPosition(kBuyAt.x, kBuyAt.y);
}

}  // namespace newHotel

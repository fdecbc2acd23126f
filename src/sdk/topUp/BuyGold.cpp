/*
 * Sends the wish to buy gold down one of three routes: the channel adapter's payment, the choice
 * dialog for the remaining devices of the Vietnamese edition, or the offer dialog. A closed shop
 * ends in an alert, before any route is taken.
 */
#include "sdk/topUp/BuyGold.h"

#include "core/ConfigManager.h"
#include "core/Editions.h"
#include "core/channel/ChainAdSdkManager.h"
#include "model/UserDataManager.h"
#include "platform/base/Loop.h"
#include "sdk/topUp/ChainAdGoldList.h"
#include "sdk/topUp/IosYuenanBuyGoldSelect.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/alert/RAlert.h"
#include "ui/loaders/PSwfToBitmapData.h"

namespace {

constexpr int kEditionWithOwnShop = 13;
constexpr int kDialogWidth = 900;
constexpr int kDialogHeight = 600;
constexpr Point kList{195, 130};

bool paysThroughPublisher() {
  if (ConfigManager::APP_type != kVietnameseEdition) return ConfigManager::APP_type == kEditionWithOwnShop;
  return ConfigManager::deviceType == kDeviceAndroid ||
         (ConfigManager::deviceType == kDeviceIos && ConfigManager::brenlo_small_type == 1);
}

void showOffers(const Action& jumpBack) {
  // The dialog waits for its title picture. It is therefore made with `open` off and shown by
  // autoShow() once the title is in place.
  PSwfToBitmapData::load(Loop::forever(), "assets/images/img/title_buy_img.png", [jumpBack](Ref<BitmapData> title) {
    const auto content = make<RSprite>(true);
    content->addAt<ChainAdGoldList>(kList);
    const auto dialog = PAlertPanel::showMyPanel("ChainAdGold", content, kDialogWidth, kDialogHeight,
                                                 {.onClose = jumpBack, .open = false});
    dialog->setTitle(make<Bitmap>(std::move(title)));
    dialog->autoShow();
  });
}

}  // namespace

void BuyGold::open(Action jumpBack) {
  const bool vietnamese = ConfigManager::APP_type == kVietnameseEdition;
  if (!ConfigManager::isBuyGold) {
    RAlert::show(vietnamese ? "Chức năng nạp thẻ đang tạm đóng" : "充值未开放！");
    return;
  }
  if (paysThroughPublisher()) {
    // No offer has been chosen yet, so the amount is 0 and no row goes along, unlike a purchase
    // from the offer list.
    ChainAdSdkManager::SDKManager->buy(0);
  } else if (vietnamese) {
    IosYuenanBuyGoldSelect::open([jumpBack] { showOffers(jumpBack); });
  } else {
    showOffers(jumpBack);
  }
  // Raised for all three routes, but not when the shop is closed.
  UserDataManager::getInstance().emit(EVENT_SHOW_BUYGOLD);
}

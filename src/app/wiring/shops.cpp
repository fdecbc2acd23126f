// The shops' windows without a registry key: the gift offered when a resource runs low, and the chooser between the
// pawn shop and the money shop.
#include "app/Wiring.h"
#include "model/UserDataManager.h"
#include "view/game/FramePorts.h"
#include "view/game/bars/BarPorts.h"
#include "view/ui/moneyShop/MoneyShopOpenUI.h"
#include "view/ui/newGift/NewGift.h"

namespace {

const Wiring kShops([] {
  UserDataManager::getInstance().ports.keepGiftOffers.wire(
      [](const Value& loginAnswer) { NewGift::getInst().updata(loginAnswer); });
  FramePorts::offerLowResourceGift.wire([](int kind) { NewGift::getInst().send(kind); });
  BarPorts::openPawnShopChooser.wire([](Sprite& panelLayer) { make<MoneyShopOpenUI>()->show(panelLayer); });
});

}  // namespace

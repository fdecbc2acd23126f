// The shops' windows without a registry key: the gift offered when a resource runs low.
#include "app/Wiring.h"
#include "model/UserDataManager.h"
#include "view/game/FramePorts.h"
#include "view/ui/newGift/NewGift.h"

namespace {

const Wiring kShops([] {
  UserDataManager::getInstance().ports.keepGiftOffers.wire(
      [](const Value& loginAnswer) { NewGift::getInst().updata(loginAnswer); });
  FramePorts::offerLowResourceGift.wire([](int kind) { NewGift::getInst().send(kind); });
});

}  // namespace

// Enters the celebrity scenes in the privilege opener (the house while it is shown, else the city while it is shown),
// lends the celebrity page to the scripture pavilion, and takes the exchange purchase of the coded error message and
// the friendship popup of the reward displays.
#include "app/Wiring.h"
#include "core/scene/TequanOpenManager.h"
#include "ui/award/AwardDropPanel.h"
#include "view/ResultCodes.h"
#include "view/scene/celebrity/CelebrityCityScene.h"
#include "view/scene/celebrity/CelebrityHouseScene.h"
#include "view/ui/cangjingge/CangjinggeUI.h"
#include "view/ui/celebrity/MingrenPanel.h"
#include "view/ui/celebrity/makeFriends/MakeFriendsPanel.h"

namespace {

const Wiring kCelebrity([] {
  TequanOpenManager::route({CelebrityHouseScene::kGiftPrivilege, CelebrityHouseScene::kExchangePrivilege},
                           []() -> ITequanOpen* {
                             if (auto& house = CelebrityHouseScene::getInstance(); house.parent()) return &house;
                             if (auto& city = CelebrityCityScene::getInstance(); city.parent()) return &city;
                             return nullptr;
                           });
  CangjinggeUI::mingrenPanel.wire([]() -> IUI* { return &MingrenPanel::getInstance(); });
  ResultCodes::buyCelebrityExchange.wire([] { MingrenPanel::getInstance().onBuyJiaoliu(); });
  AwardDropPanel::makeFriends.wire(
      [](const std::vector<int>& npcIds) { MakeFriendsPanel::getInstance().show(npcIds); });
});

}  // namespace

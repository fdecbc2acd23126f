// Enters the celebrity scenes in the privilege opener: the house while it is shown, else the city while it is shown.
#include "app/Wiring.h"
#include "core/scene/TequanOpenManager.h"
#include "view/scene/celebrity/CelebrityCityScene.h"
#include "view/scene/celebrity/CelebrityHouseScene.h"

namespace {

const Wiring kCelebrity([] {
  TequanOpenManager::route({CelebrityHouseScene::kGiftPrivilege, CelebrityHouseScene::kExchangePrivilege},
                           []() -> ITequanOpen* {
                             if (auto& house = CelebrityHouseScene::getInstance(); house.parent()) return &house;
                             if (auto& city = CelebrityCityScene::getInstance(); city.parent()) return &city;
                             return nullptr;
                           });
});

}  // namespace

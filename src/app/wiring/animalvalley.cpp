// Enters the pet valley's privileges in the privilege opener: one more search a day, and automatic and batch
// capture. The valley takes them even unshown, and is made for them when none exists.
#include "app/Wiring.h"
#include "core/scene/TequanOpenManager.h"
#include "view/scene/animalvalley/AnimalValleyScene.h"

namespace {

const Wiring kAnimalValley([] {
  TequanOpenManager::route({AnimalValleyScene::kSearchPrivilege, AnimalValleyScene::kCapturePrivilege},
                           []() -> ITequanOpen* { return &AnimalValleyScene::getInstance(); });
});

}  // namespace

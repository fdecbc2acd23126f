// Enters the recruit hall's privileges in the privilege opener. Other features enter theirs from their own wiring.
#include "app/Wiring.h"
#include "core/scene/TequanOpenManager.h"
#include "view/scene/recruit/NowRecruitScene.h"

namespace {

const Wiring kPrivileges([] {
  TequanOpenManager::route({NowRecruitScene::kDicePrivilege, NowRecruitScene::kContinuousPrivilege},
                           []() -> ITequanOpen* {
                             auto& scene = NowRecruitScene::getInstance();
                             return scene.parent() ? &scene : nullptr;
                           });
});

}  // namespace

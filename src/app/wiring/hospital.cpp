// Enters the clinic's privileges in the privilege opener. The clinic keeps what was bought even while it is closed,
// and shows it at its next opening.
#include "app/Wiring.h"
#include "core/scene/TequanOpenManager.h"
#include "view/scene/hospital/HospitalScene.h"

namespace {

const Wiring kClinic([] {
  TequanOpenManager::route({HospitalScene::kAutoPrivilege, HospitalScene::kQuickPrivilege},
                           []() -> ITequanOpen* { return &HospitalScene::getInstance(); });
});

}  // namespace

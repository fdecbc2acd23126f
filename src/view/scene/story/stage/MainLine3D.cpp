/*
 * Places the stage's background and figures in one container. SSStart has to come first: bg()
 * dereferences what it creates, and figures added afterwards lie above the background.
 */
#include "view/scene/story/stage/MainLine3D.h"

#include "core/GameManager.h"
#include "gpu/figure/CPetMove3D.h"
#include "view/scene/story/stage/GpuStageBG.h"
#include "view/scene/story/stage/MainLineUserBox3D.h"

namespace {

constexpr int kBackgroundHeight = 680;
constexpr int kPetFromBottom = 350;

Point onGround(double x) { return {x, MainLineUserBox3D::groundY() - CPlayer3D::PlayerHeight}; }

}  // namespace

void MainLine3D::SSStart(int bgID) {
  // Taken as 680 high, the background ends at the window's lower edge: its top is at 88 in a
  // window 768 high, and at -80 in one 600 high.
  bg_ = addAt<GpuStageBG>({0, GameManager::windowsHeight - kBackgroundHeight});
  bg_->SSStart(bgID);
}

Ref<CPetMove3D> MainLine3D::addPet(int id, const std::string& label, uint32_t color, double x) {
  const auto pet = addAt<CPetMove3D>({x, GameManager::stageHeight - kPetFromBottom}, id);
  pet->setNameLabel(label, color);
  return pet;
}

Ref<MainLineUserBox3D> MainLine3D::addUserPlayer(int id, const std::string& label, double x) {
  const auto player = addAt<MainLineUserBox3D>(onGround(x), id);
  player->setNameLabel(label);
  player->start();
  return player;
}

Ref<CPlayer3D> MainLine3D::addNpcPlayer(int id, double x) {
  const auto enemy = addAt<CPlayer3D>(onGround(x), id);
  enemy->setFacing(-1);
  return enemy;
}

GpuStageBG& MainLine3D::bg() const { return *bg_; }

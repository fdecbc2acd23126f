/*
 * Puts the battle map on the screen and takes it off again. show() builds its children anew each
 * time and close() disposes of them, so the singleton can be shown again later.
 */
#include "view/scene/allianceBattle/attack/ABAttackUI.h"

#include <cmath>

#include "core/GameManager.h"
#include "core/sound/SoundManager.h"
#include "view/scene/allianceBattle/ABWidgets.h"
#include "view/scene/allianceBattle/AllianceBattleScene.h"
#include "view/scene/allianceBattle/attack/ABAttackMap.h"
#include "view/scene/allianceBattle/attack/ABMovieYun.h"

namespace {

constexpr char kMusic[] = "allianceBattle_attack";
constexpr double kNewsWidth = 710, kNewsY = 90;
constexpr double kCloudsFromBottom = 90;

}  // namespace

void ABAttackUI::show(Sprite& parent, const Value&) {
  if (isShown()) return;
  AllianceBattleScene& scene = AllianceBattleScene::getInstance();
  // The children take references to the manager and the control; until the scene has both, nothing
  // is built and the music stays as it was.
  if (!scene.infoManager() || !scene.control()) return;
  SoundManager::getInstance().playBackSound(kMusic);
  // The order of adding is the order of drawing: the map lies beneath the news and the clouds.
  add<ABAttackMap>(*scene.infoManager(), *scene.control(), scene.sheet());
  addAt<ABTopScrollPanel>({std::floor((GameManager::windowsWidth - kNewsWidth) / 2), kNewsY}, 1, *scene.infoManager(),
                          scene.sheet());
  addAt<ABMovieYun>({0, GameManager::windowsHeight - kCloudsFromBottom});
  parent.addChild(*this);
}

void ABAttackUI::close() {
  removeFromParent();
  dispose();
  SoundManager::getInstance().setDefaultBackSound();
}

/*
 * Dresses the wait for the start with the scene's prepared frame and sheet, so it needs both
 * loaded, and gives the stage back when the clock runs out.
 */
#include "view/scene/worldboss/WaitCdPanel.h"

#include "ui/sheet/CBigImages.h"
#include "view/scene/worldboss/WorldBossMask.h"
#include "view/scene/worldboss/WorldBossScene.h"

WaitCdPanel::WaitCdPanel() : ICDPanel(false) {
  auto& scene = WorldBossScene::getInstance();
  const auto& plate = scene.waitCDBMD();
  const Point topLeft{-plate->width() / 2.0, -plate->height() / 2.0};
  addChild(make<Bitmap>(plate), topLeft);
  // On a plate 85 high the heading centres at -42.5 + 20 = -22.5.
  addChild(scene.bigImages()->getBitmap("开始倒计时"))->centerOn({0, topLeft.y + 20});
  addClock({0, 14});
}

void WaitCdPanel::shown(int seconds) {
  countDown(seconds, [] {
    auto& scene = WorldBossScene::getInstance();
    scene.mask().close();
    scene.setPkEnabled(true);
  });
}

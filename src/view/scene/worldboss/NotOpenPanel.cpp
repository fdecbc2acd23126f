/*
 * Builds the notice around the origin from a centred plate, an exclamation mark near its left edge
 * and a caption, and starts no countdown.
 */
#include "view/scene/worldboss/NotOpenPanel.h"

#include "ui/sheet/CBigImages.h"
#include "view/scene/worldboss/WorldBossScene.h"

NotOpenPanel::NotOpenPanel() : ICDPanel(false) {
  auto& scene = WorldBossScene::getInstance();
  const auto& plate = scene.waitCDBMD();
  addChild(make<Bitmap>(plate), {-plate->width() / 2.0, -plate->height() / 2.0});
  addImage({-plate->width() / 2.0 + 30, -17}, "assets/images/img/youhua/exclamation.png");
  addChild(scene.bigImages()->getBitmap("活动未开始"))->centerOn({15, 0});
}

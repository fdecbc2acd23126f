/*
 * Hides RollShow and starts the game's GPU layer on show; disposal runs the base scene's cleanup
 * first, then stops that layer.
 */
#include "view/scene/assassination/AssassinationScene.h"

#include "gpu/GpuStageStart.h"
#include "view/chat/RollShow.h"
#include "view/scene/assassination/AssassinationScene3D.h"

void AssassinationScene::onShow(const Value&) {
  RollShow::getInstance().setIsShow(false);
  GpuStageStart::start<AssassinationScene3D>();
}

void AssassinationScene::dispose() {
  BasicScene::dispose();
  GpuStageStart::stop();
}

/*
 * Starts the bun shop's 3D stage when shown and stops it on disposal.
 */
#include "view/scene/baozipu/BaozipuScene.h"

#include "gpu/GpuStageStart.h"
#include "view/scene/baozipu/BaozipuScene3D.h"

void BaozipuScene::onShow(const Value&) { GpuStageStart::start<BaozipuScene3D>(); }

void BaozipuScene::dispose() {
  BasicScene::dispose();
  GpuStageStart::stop();
}

// An empty GPU scene with the assets open, a shared sheet and the sampler sheet.
#pragma once

#include <gtest/gtest.h>

#include "drive/Journey.h"
#include "gpu/GpuStageStart.h"
#include "gpu/base/CSprite3D.h"
#include "gpu/texture/CTextureAtlas.h"
#include "gpu/texture/TextureCacheManager.h"
#include "platform/base/Loop.h"
#include "platform/texture/Quad.h"

class GpuTest : public testing::Test {
 protected:
  struct Scene : CSprite3D, IGpuStageBox {
    void SSStart() {
      TextureCacheManager::getInstance().creation(512, 256);
      add<Quad>(1024, 768, 0xB9A77F);
    }
  };

  void SetUp() override {
    run("start until=toolkit");
    openScene();
  }
  // The stage and what the test laid on it go with the test: a list left there would take the next test's drags, and
  // call back into a test that has ended.
  void TearDown() override {
    if (scene) scene->dispose();
    GpuStageStart::stop();
    Loop::settle();
  }

  void openScene() {
    GpuStageStart::start<Scene>();
    Loop::settle();
    scene = GpuStageStart::getChild<Scene>();
    sheet = CTextureAtlas::open(*scene, "assets/images/gpu/sampler", {}, true);
    run("wait 300ms");  // One whole period of the shared sheet.
  }
  void run(const std::string& steps) { journey.run(steps); }

  drive::Journey journey;
  Ref<Scene> scene;
  Ref<CTextureAtlas> sheet;
};

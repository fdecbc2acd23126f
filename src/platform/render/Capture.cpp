/*
 * Draws one frame of the stage into a new bitmap, through an offscreen OpenGL context if one can
 * be made and otherwise on the processor. Both ways use a fresh `StageRenderer`.
 */
#include "platform/render/Capture.h"

#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"
#include "platform/render/OffscreenGl.h"
#include "platform/render/SoftwareBackend.h"
#include "platform/render/StageRenderer.h"

Ref<BitmapData> captureStage() {
  const Ref<BitmapData> picture = captureStageWithGl();
  return picture ? picture : captureStageInSoftware();
}

Ref<BitmapData> captureStageWithGl() {
  // Creation is tried once. A failure is kept too, so later calls return null at once.
  static OffscreenGl* const gl = OffscreenGl::create().release();  // Kept to the end, with its textures.
  if (!gl) return nullptr;
  StageRenderer renderer;
  gl->drawStage(renderer);
  return make<BitmapData>(gl->readPixels());
}

Ref<BitmapData> captureStageInSoftware() {
  const Stage& stage = Stage::get();
  auto picture = make<BitmapData>(stage.stageWidth(), stage.stageHeight(), false, stage.backgroundColor());
  SoftwareBackend backend(picture->editImage());
  StageRenderer().drawFrame(backend);
  return picture;
}

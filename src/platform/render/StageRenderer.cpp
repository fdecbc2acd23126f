#include "platform/render/StageRenderer.h"

#include <utility>

#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"
#include "platform/render/Fingerprint.h"
#include "platform/render/RenderAhead.h"
#include "platform/render/ScenePainter.h"

bool StageRenderer::needsFrame() {
  if (std::exchange(checkedAt_, ChangeStamp::latest()) != ChangeStamp::latest()) {
    const uint64_t now = fingerprint(Stage::get()) * 3 + fingerprint(Stage::get().gpuRoot());
    needsFrame_ |= std::exchange(fingerprint_, now) != now;
  }
  return needsFrame_;
}

void StageRenderer::drawFrame(RenderBackend& backend, const Matrix& view) {
  needsFrame();  // Takes the fingerprint of what is about to be drawn.
  const Stage& stage = Stage::get();
  ScenePainter painter(backend, view.map(Rect(0, 0, stage.stageWidth(), stage.stageHeight())));
  painter.allowStaleRasters(drawnAt_);
  painter.drawChild(stage.gpuRoot(), {.transform = view});
  painter.drawChild(stage, {.transform = view});
  drawnAt_ = ChangeStamp::latest();
  needsFrame_ = painter.usedStaleRasters();
  if (backend.keepsTextures()) fillAhead(backend);
}

void StageRenderer::fillAhead(RenderBackend& backend) {
  int64_t budget = RenderAhead::pixelsPerFrame();
  while (budget > 0) {
    const Ref<BitmapData> picture = RenderAhead::first();
    if (!picture) return;
    if (backend.fillAhead(*picture, budget)) RenderAhead::pop();
  }
}

/*
 * Decides whether the screen is out of date by fingerprinting the stage and its GPU layer, and
 * draws a frame with the GPU layer below the rest. On a back end that keeps textures, each frame
 * then spends a pixel budget on what RenderAhead has queued, either single pictures or whole
 * objects. Objects go through the same ScenePainter as a real frame, but into a back end that
 * fills textures instead of drawing.
 */
#include "platform/render/StageRenderer.h"

#include <utility>

#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"
#include "platform/render/Fingerprint.h"
#include "platform/render/RenderAhead.h"
#include "platform/render/ScenePainter.h"

namespace {

// An object that is drawn ahead is not clipped to the screen.
constexpr Rect kEverywhere{-1e6, -1e6, 2e6, 2e6};

// Fills the texture of each picture that a walk would draw, and draws nothing.
class AheadFiller final : public RenderBackend {
 public:
  AheadFiller(RenderBackend& target, int64_t& budget) : target_(target), budget_(budget) {}

  void setClip(const Rect&) override {}
  void draw(const RenderQuad& quad) override {
    if (quad.pixels) {
      while (!target_.fillAhead(*quad.pixels, budget_)) continue;
    }
  }
  void beginMask(std::span<const RenderQuad>) override {}
  void endMask() override {}
  void beginLayer() override {}
  void endLayer(float) override {}

 private:
  RenderBackend& target_;
  int64_t& budget_;
};

}  // namespace

bool StageRenderer::needsFrame() {
  // The fingerprints are taken only if a newer stamp has been given out since the last check.
  if (std::exchange(checkedAt_, ChangeStamp::latest()) != ChangeStamp::latest()) {
    const uint64_t now = fingerprint(Stage::get()) * 3 + fingerprint(Stage::get().gpuRoot());
    // Or-ed in, so that a need raised by invalidate() survives a check that finds no change.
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
  // A frame that made do with stale rasters asks for another one; otherwise the need ends here.
  needsFrame_ = painter.usedStaleRasters();
  if (backend.keepsTextures()) {
    RenderAhead::setFillsTextures(true);
    fillAhead(backend, view);
  }
}

void StageRenderer::fillAhead(RenderBackend& backend, const Matrix& view) {
  int64_t budget = RenderAhead::pixelsPerFrame();
  while (budget > 0) {
    const RenderAhead::Waiting next = RenderAhead::first();
    if (next.picture) {
      if (backend.fillAhead(*next.picture, budget)) RenderAhead::pop();
    } else if (next.object) {
      // Popped before the walk, which has no place to resume from and fills each picture to its
      // end.
      RenderAhead::pop();
      AheadFiller filler(backend, budget);
      ScenePainter(filler, kEverywhere).drawChild(*next.object, {.transform = next.parent->globalMatrix().then(view)});
    } else {
      return;
    }
  }
}

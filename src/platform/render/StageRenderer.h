// Draws both layers of the stage, and knows whether the last frame is still good.
#pragma once

#include <cstdint>

#include "platform/base/Geometry.h"

class RenderBackend;

class StageRenderer {
 public:
  bool needsFrame();
  // Makes the next frame needed, as when the target has lost its pixels.
  void invalidate() { needsFrame_ = true; }
  // `view` maps the stage onto the target, which has been cleared to the stage's background.
  // Then fills a little of the textures that are to be shown soon, on a back end that keeps them.
  void drawFrame(RenderBackend& backend, const Matrix& view = {});

 private:
  void fillAhead(RenderBackend& backend, const Matrix& view);

  bool needsFrame_ = true;
  uint64_t fingerprint_ = 0;
  uint64_t checkedAt_ = 0;  // The newest stamp when the fingerprint was taken.
  uint64_t drawnAt_ = UINT64_MAX;
};

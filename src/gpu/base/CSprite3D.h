// The base container of the GPU layer: scene roots, panels, list cells and figures.
#pragma once

#include "gpu/base/CSpriteLayer3D.h"

class CSprite3D : public CSpriteLayer3D {
 public:
  // Raised at each move of a drag, before the sprite takes its new place.
  static constexpr EventType<> START_DRAG_MOVE{"START_DRAG_MOVE_CSprite3D"};

  explicit CSprite3D(bool mouse = true) { setMouseEnabled(mouse); }

  // Follows the pointer in whole design pixels until `stopDrag` or `dispose`. A side of 0 pins that axis.
  void startDrag(std::optional<Rect> bounds = {});
  void stopDrag() { drag_.cancel(); }

  // Takes the screen's layout offset off the position for a scene background, else adds it.
  void setXY(int x, int y, bool isSceneBg = true);

 private:
  UniqueHandle drag_;
};

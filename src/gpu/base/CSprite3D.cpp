/*
 * Moves a sprite with the pointer or by the screen's layout offset.
 */
#include "gpu/base/CSprite3D.h"

#include <cmath>

#include "platform/display/Stage.h"
#include "ui/rtools/Display.h"

void CSprite3D::startDrag(std::optional<Rect> bounds) {
  // The sprite keeps its distance from the pointer instead of jumping to it: at x 100 with the
  // pointer at 130 the grip is -30, so a move to 150 puts it at 120.
  const Point grip = position() - Stage::get().designPointer();
  drag_ = listen(Stage::get(), Stage::kPointerMoved, [this, grip, bounds](MouseEvent& move) {
    const Point wanted(std::trunc(grip.x + move.design.x), std::trunc(grip.y + move.design.y));
    emit(START_DRAG_MOVE);
    setPosition(bounds ? bounds->clamp(wanted) : wanted);
  });
}

void CSprite3D::setXY(int x, int y, bool isSceneBg) { RTools::setXYOffset(*this, x, y, isSceneBg); }

/*
 * Drags by keeping the offset between component and pointer: grabbed at 110 while standing at 100,
 * it follows a pointer at 130.5 to 120, cut to whole pixels.
 */
#include "ui/base/RUIComponent.h"

#include <cmath>

#include "model/rtools/Lookups.h"
#include "platform/display/Stage.h"

void RUIComponent::startDragMouse(std::optional<Rect> bounds) {
  const Point grip = position() - Stage::get().pointer();
  following_ = on(Mouse::kMove, [this, grip, bounds](MouseEvent& event) {
    const Point wanted{std::trunc(grip.x + event.stage.x), std::trunc(grip.y + event.stage.y)};
    setPosition(bounds ? bounds->clamp(wanted) : wanted);
  });
}

void RUIComponent::setSystemOpenID(int featureId) { setVisible(RTools::systemModeIsOpen(featureId)); }

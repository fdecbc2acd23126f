/*
 * Follows a press through stage listeners. A new press ends the last one first, and a release ends
 * the tracking before `onRelease` runs.
 */
#include "ui/scroll/PressTracker.h"

#include "platform/display/Stage.h"

void PressTracker::begin(Object& owner, Action onMove, Action onRelease) {
  end();
  if (onMove) move_ = owner.listen(Stage::get(), Stage::kPointerMoved, std::move(onMove));
  release_ = owner.listen(Stage::get(), Stage::kPointerReleased, [this, onRelease = std::move(onRelease)] {
    end();
    if (onRelease) onRelease();
  });
}

void PressTracker::end() {
  move_.cancel();
  release_.cancel();
}

// A container that counts as a tip, so that dialogs leave it above them.
#pragma once

#include "core/scene/ITips.h"
#include "ui/base/RSprite.h"

class CTipsBox : public RSprite, public ITips {
 public:
  CTipsBox() : RSprite(true) {}

 protected:
  // Until `stopWatchingTaps`, calls `action` for each press on the game layer and each click anywhere. It begins a
  // moment from now, so that the tap that opened the tip does not count.
  void watchTaps(Action action);
  void stopWatchingTaps();
  // Keeps the box, of the given size, within the screen.
  void placeAt(Point wanted, Size size);

 public:
  // Moves the placed box within `area` (of its parent's space) where it fits there: a tip opened from a dialog stays
  // on the dialog rather than reaching past its edge over the screen beneath.
  void keepWithin(Rect area);

 private:
  UniqueHandle start_;
  UniqueHandle presses_;
  UniqueHandle clicks_;
};

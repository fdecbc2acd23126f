// What will soon be shown. The window's renderer makes it ready in the frames before: it fills the textures of these
// pictures a strip at a time, and rasterises these objects, so that the frame that first shows them does not pay for
// it. A software driver's first copy into fresh memory costs milliseconds for each million pixels. Nothing is kept
// alive for it, and what is shown before its turn is made ready then, as anything else.
#pragma once

#include <cstdint>

#include "platform/base/Ref.h"

class BitmapData;
class DisplayObject;

namespace RenderAhead {

// What a frame fills at most: about half a millisecond on the software rasteriser.
inline constexpr int64_t kPixelsPerFrame = 128 * 1024;
// While a loading screen hides the stage, frames may take longer.
inline constexpr int64_t kPixelsPerHiddenFrame = 2 * 1024 * 1024;

void add(const Ref<BitmapData>& picture);
// Drawn unseen as a child of `parent` would be, off the stage: its texts and filters are rasterised at that scale, and
// their textures filled, whole. It must not be on the stage elsewhere.
void add(Arg<DisplayObject> object, Arg<DisplayObject> parent);
// While a loading screen hides the stage, frames fill `kPixelsPerHiddenFrame`, and neither the textures that go nor
// the pixels that only the picture cache's queue holds are kept: the scene being built shows its own, which they would
// wait beside.
void setStageHidden(bool hidden);
// Whether a renderer fills textures from the pictures, as a window's does.
void setFillsTextures(bool fills);
bool fillsTextures();
bool isStageHidden();
int64_t pixelsPerFrame();

// For the renderer: the oldest that is still alive, a picture or an object with its parent; it stays first until
// `pop`. All empty when nothing waits.
struct Waiting {
  Ref<BitmapData> picture;
  Ref<DisplayObject> object;
  Ref<DisplayObject> parent;
};
Waiting first();
void pop();
// Those that wait, the dead included until they come up.
int waiting();

}  // namespace RenderAhead

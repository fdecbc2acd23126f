// Pictures that will soon be shown. The window's renderer fills their textures in the frames before, a strip at a
// time, so that the frame that first shows a large picture does not pay for all of it at once: a software driver's
// first copy into fresh memory costs milliseconds for each million pixels. Nothing is kept alive for it, and a picture
// shown before its turn is filled whole when it is drawn, as any other.
#pragma once

#include <cstdint>

#include "platform/base/Ref.h"

class BitmapData;

namespace RenderAhead {

// What a frame fills at most: about half a millisecond on the software rasteriser.
inline constexpr int64_t kPixelsPerFrame = 128 * 1024;
// While a loading screen hides the stage, frames may take longer.
inline constexpr int64_t kPixelsPerHiddenFrame = 2 * 1024 * 1024;

void add(const Ref<BitmapData>& picture);
void setPixelsPerFrame(int64_t pixels);
int64_t pixelsPerFrame();
// The oldest picture that is still alive and waits; it stays first until `pop`.
Ref<BitmapData> first();
void pop();
// Pictures that wait, the dead ones included until they come up.
int waiting();

}  // namespace RenderAhead

// Control of a movie clip together with the clips nested in it.
#pragma once

#include "platform/base/Ref.h"

class MovieClip;

namespace RTools {

void stopMc(Arg<MovieClip> clip);
// Each goes on from where it stands.
void resumeMc(Arg<MovieClip> clip);
// Plays the clip from `frame`, and every nested clip from its first.
void playMc(Arg<MovieClip> clip, int frame = 1);

// Places the clip and makes it ignore the pointer.
Ref<MovieClip> mcCloseMouse(Ref<MovieClip> clip, int x = 0, int y = 0);

}  // namespace RTools

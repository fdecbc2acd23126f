// The film before the player enters the world.
#pragma once

#include "platform/base/Job.h"

class Sprite;

namespace IntroFilm {

// `box` receives the skip button. `done` runs once: at the film's end, or when it is skipped.
void play(Sprite& box, Action done);

}  // namespace IntroFilm

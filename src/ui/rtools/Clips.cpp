/*
 * Walks a movie clip and the clips nested in it to stop, resume or restart them together.
 */
#include "ui/rtools/Clips.h"

#include "platform/movie/MovieClip.h"

namespace {

// Takes direct children only: a movie clip that sits inside a plain sprite is not found. The
// callers recurse to reach deeper levels, looping over this list of references.
std::vector<Ref<MovieClip>> nestedClips(const MovieClip& clip) {
  std::vector<Ref<MovieClip>> clips;
  for (const auto& child : clip.children()) {
    if (auto nested = child.as<MovieClip>()) clips.push_back(std::move(nested));
  }
  return clips;
}

}  // namespace

namespace RTools {

void stopMc(Arg<MovieClip> clip) {
  clip->stop();
  for (const auto& nested : nestedClips(*clip)) stopMc(nested);
}

void resumeMc(Arg<MovieClip> clip) {
  for (const auto& nested : nestedClips(*clip)) resumeMc(nested);
  clip->play();
}

void playMc(Arg<MovieClip> clip, int frame) {
  for (const auto& nested : nestedClips(*clip)) playMc(nested);
  clip->gotoAndPlay(frame);
}

Ref<MovieClip> mcCloseMouse(Ref<MovieClip> clip, int x, int y) {
  if (!clip) return clip;
  clip->setMouseEnabled(false);
  clip->setMouseChildren(false, InputOff::kShowOnly);
  clip->setPosition(x, y);
  return clip;
}

}  // namespace RTools

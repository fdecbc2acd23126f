// A button whose pictures are the frames of a clip. The clip itself is not kept.
#pragma once

#include "ui/button/RButton.h"

class MovieClip;

class RMovieButton : public RButton {
 public:
  explicit RMovieButton(Arg<MovieClip> clip, double x = 0, double y = 0, ClickHandler onClick = {});
};

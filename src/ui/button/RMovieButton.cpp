/*
 * Draws each frame of the clip into a bitmap at construction and hands the row to the base button,
 * so the clip's first frame becomes the up picture.
 */
#include "ui/button/RMovieButton.h"

#include "platform/data/Numbers.h"
#include "platform/display/BitmapData.h"
#include "platform/movie/MovieClip.h"

RMovieButton::RMovieButton(Arg<MovieClip> clip, double x, double y, ClickHandler onClick)
    : RButton(x, y, std::move(onClick)) {
  std::vector<Ref<BitmapData>> pictures;
  for (int frame = 1; frame <= clip->totalFrames(); ++frame) {
    clip->gotoAndStop(frame);
    // Measured after the jump, so each picture takes its own frame's size.
    const auto picture = make<BitmapData>(toInt(clip->width()), toInt(clip->height()));
    picture->draw(clip);
    picture->setSource(clip->imageName());
    pictures.push_back(picture);
  }
  showPictures(std::move(pictures));
}

/*
 * Plays a ready list of pictures through a render private to this file, which is both the bitmap
 * on the display and the keeper of the list.
 */
#include "ui/movie/MovieBitmapData.h"

#include <iterator>

#include "platform/display/Bitmap.h"

namespace {

class MovieBitmapDataRender : public Bitmap, public IMovieRender {
 public:
  void show(int frame) override {
    // Frame 1 is entry 0; a number out of range keeps the picture that is there.
    if (frame >= 1 && frame <= std::ssize(frames)) setBitmapData(frames[frame - 1]);
  }

  void clear() override {
    frames.clear();
    setBitmapData(nullptr);
  }

  std::vector<Ref<BitmapData>> frames;
};

}  // namespace

MovieBitmapData::MovieBitmapData(std::vector<Ref<BitmapData>> frames, double x, double y, int repeat, Action onFinish,
                                 bool play, bool clear)
    : MovieBasic(static_cast<int>(frames.size()), make<MovieBitmapDataRender>()) {
  // The render gets its frames only now, so nothing shows before the first step.
  getRender().as<MovieBitmapDataRender>()->frames = std::move(frames);
  getRender()->setPosition(x, y);
  setRepeat(repeat);
  finishWith(std::move(onFinish), clear);
  if (play) MovieBasic::play();
}

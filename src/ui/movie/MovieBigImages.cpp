/*
 * Feeds MovieBasic with the frames of a sheet that may still be loading. The movie starts with no
 * frames; play waits for the sheet, collects the regions of the prefix, hands them to the render
 * and only then starts the clock.
 */
#include "ui/movie/MovieBigImages.h"

#include <stdexcept>

#include "ui/movie/MovieBigImagesRender.h"
#include "ui/sheet/CBigImages.h"

namespace {

constexpr int kFps = 12;

// The sheet is checked before the render comes to hold the movie.
Ref<MovieBigImagesRender> renderFor(const CBigImages& sheet, bool showCenter) {
  // Runs while the base class is being built, so a sheet without frame data throws before any
  // render exists.
  if (!sheet.isFrameData()) {
    throw std::invalid_argument("CBigImages对象不支持FrameData,请在构造函数里面isFrameData 设置为true");
  }
  return make<MovieBigImagesRender>(showCenter);
}

}  // namespace

MovieBigImages::MovieBigImages(Ref<CBigImages> sheet, std::string prefix, double x, double y, int repeat,
                               Action onFinish, bool play, bool clear, bool showCenter)
    : MovieBasic(0, renderFor(*sheet, showCenter)), sheet_(sheet), prefix_(std::move(prefix)) {
  getRender()->setPosition(x, y);
  setRepeat(repeat);
  setFps(kFps);
  finishWith(std::move(onFinish), clear);
  // Virtual calls do not reach a further subclass from a constructor; the qualified name says so.
  if (play) MovieBigImages::play();
}

void MovieBigImages::play() {
  waitForSheet_ = sheet_->whenReady(*this, [this] {
    std::vector<FrameDate> frames = sheet_->getFrameDateList(prefix_);
    update(static_cast<int>(frames.size()));
    const auto render = getRender().as<MovieBigImagesRender>();
    // update has just emptied the render, so the new frames must go in after it.
    render->setData(std::move(frames));
    // Draws the current position at once instead of waiting for the first step of the clock.
    render->show(getCurrentIndex());
    MovieBasic::play();
  });
}

void MovieBigImages::stop() {
  // Without this, a sheet that becomes ready later would start a movie that was stopped.
  waitForSheet_.cancel();
  MovieBasic::stop();
}

void MovieBigImages::setPrefix(std::string prefix) {
  // The same prefix changes nothing, and does not restart a stopped movie.
  if (prefix == prefix_) return;
  stop();
  prefix_ = std::move(prefix);
  play();
}

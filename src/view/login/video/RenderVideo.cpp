/*
 * Puts a video at the bottom of the given layer and treats its end and its failure alike: the
 * picture is removed, then the caller is told.
 */
#include "view/login/video/RenderVideo.h"

#include "platform/display/Stage.h"
#include "platform/media/Video.h"

void RenderVideo::play(const std::string& fileName, Action onEnd) {
  stop();
  const auto video = make<Video>(area_.width, area_.height);
  // Undoes the layer's own transform. In a layer scaled by 2, device x 100 becomes 50.
  video->setMatrix(Matrix::translation(area_.x, area_.y).then(layer_.globalMatrix().inverted()));
  layer_.addChildAt(video, 0);
  video_ = video;
  for (const EventType<> end : {Events::kComplete, Video::kError}) {
    listen(video, end, [this, onEnd] {
      stop();
      onEnd();
    });
  }
  video->play(fileName);
}

void RenderVideo::stop() {
  if (video_) video_->discard();
  video_.reset();
}

void RenderVideo::dispose() {
  stop();
  Object::dispose();
}

Render2DVideo::Render2DVideo(Rect area) : RenderVideo(Stage::get(), area) {}

Render3DVideo::Render3DVideo(Rect area) : RenderVideo(Stage::get().gpuRoot(), area) {}

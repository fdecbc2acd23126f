/*
 * Plays a file through the media backend, keeps the latest frame as a bitmap and paints it scaled
 * into the box. Frames and the end arrive as later turns, and are dropped if that playback's
 * handle is no longer active.
 */
#include "platform/media/Video.h"

#include <QImage>

#include "platform/base/Loop.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Canvas.h"
#include "platform/io/Files.h"
#include "platform/media/MediaBackend.h"

void Video::play(const std::string& path) {
  path_ = path;
  // Shared and still empty, because the handle that releases the playback must exist before the
  // backend can report.
  const auto playback = std::make_shared<std::unique_ptr<MediaPlayback>>();
  const Handle current = onDispose([playback] { playback->reset(); });
  playback_ = current;

  // The backend reports from inside its own calls, so each report becomes a later turn.
  const auto later = [current](Action action) {
    Loop::post([current, action = std::move(action)] {
      if (current.active()) action();
    });
  };
  const auto showFrame = [this, later](const QImage& image) {
    later([this, image] {
      picture_ = make<BitmapData>(image.convertToFormat(QImage::Format_ARGB32_Premultiplied));
      contentChanged();
    });
  };
  const auto finish = [this, later](bool reachedEnd) {
    later([this, reachedEnd] {
      stop();
      emit(reachedEnd ? Events::kComplete : kError);
    });
  };

  // Tested before the stepped clock, so a missing file raises kError there too, while an existing
  // one shows and raises nothing.
  if (!Files::isFile(path)) return finish(false);
  if (Loop::isStepped()) return;
  MediaBackend* backend = MediaBackend::instance();
  if (!backend) return finish(false);
  *playback = backend->playVideo(path, {showFrame, finish});
}

void Video::paint(Canvas& canvas) const {
  if (picture_) canvas.drawPixels(*picture_, picture_->rect(), box_);
}

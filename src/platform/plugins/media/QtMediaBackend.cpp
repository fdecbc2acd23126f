// Sound and video through Qt Multimedia.
#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QVideoFrame>
#include <QVideoSink>

#include "platform/data/QtBridge.h"
#include "platform/media/MediaBackend.h"
#include "platform/plugins/media/SoundMixer.h"

namespace {

bool hasSoundDevice() { return !QMediaDevices::defaultAudioOutput().isNull(); }

// Starts playing as soon as it is made. The connections have the player as their context, so they
// end with it and no handler is called afterwards.
class VideoPlayback : public MediaPlayback {
 public:
  VideoPlayback(const std::string& path, const MediaBackend::VideoHandlers& handlers) {
    // Without a sound device the video still plays, just without an audio output.
    if (hasSoundDevice()) player_.setAudioOutput(&output_);
    player_.setVideoSink(&sink_);
    // The handlers are captured by value, because the constructor's argument is gone by the time
    // frames arrive.
    const auto convert = [handlers](const QVideoFrame& frame) {
      if (const QImage image = frame.toImage(); !image.isNull()) handlers.frame(image);
    };
    // Queued, because the decoder gives up on a file when the handing over of one frame takes long.
    QObject::connect(&sink_, &QVideoSink::videoFrameChanged, &player_, convert, Qt::QueuedConnection);
    QObject::connect(&player_, &QMediaPlayer::mediaStatusChanged, &player_,
                     [handlers](QMediaPlayer::MediaStatus status) {
                       if (status == QMediaPlayer::EndOfMedia) handlers.over(true);
                     });
    QObject::connect(&player_, &QMediaPlayer::errorOccurred, &player_, [handlers] { handlers.over(false); });
    // The source is set after the connections, so that an early error or frame finds its handler.
    player_.setSource(QUrl::fromLocalFile(toQString(path)));
    player_.play();
  }

  void setVolume(double volume) override { output_.setVolume(static_cast<float>(volume)); }

 private:
  QAudioOutput output_;
  QVideoSink sink_;
  QMediaPlayer player_;  // Last, so that it goes before what it writes to.
};

class QtMediaBackend : public MediaBackend {
 public:
  // Gives null while there is no sound device. As no mixer is kept in that case, the next sound
  // looks for a device again; once made, the mixer stays with the device that was the default
  // then.
  std::unique_ptr<MediaPlayback> playSound(ByteView mp3, int plays, Duration start) override {
    if (!mixer_ && hasSoundDevice()) mixer_ = new SoundMixer(QMediaDevices::defaultAudioOutput());
    return mixer_ ? mixer_->play(mp3, plays, start) : nullptr;
  }

  std::unique_ptr<MediaPlayback> playVideo(const std::string& path, VideoHandlers handlers) override {
    return std::make_unique<VideoPlayback>(path, handlers);
  }

 private:
  SoundMixer* mixer_ = nullptr;
};

}  // namespace

MediaBackend* createMediaBackend() { return new QtMediaBackend; }

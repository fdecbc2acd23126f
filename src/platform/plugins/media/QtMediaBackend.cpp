// Sound and video through Qt Multimedia.
#include <QAudioDevice>
#include <QAudioOutput>
#include <QBuffer>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QVideoFrame>
#include <QVideoSink>

#include "platform/data/QtBridge.h"
#include "platform/media/MediaBackend.h"

namespace {

bool hasSoundDevice() { return !QMediaDevices::defaultAudioOutput().isNull(); }

class Playback : public MediaPlayback {
 public:
  Playback(ByteView mp3, int plays, Duration start) {
    source_.setData(toQByteArray(mp3));
    source_.open(QIODevice::ReadOnly);
    player_.setAudioOutput(&output_);
    player_.setLoops(plays);
    if (start > 0ms) {
      const auto seek = [this, start] { player_.setPosition(static_cast<qint64>(start.count())); };
      QObject::connect(&player_, &QMediaPlayer::seekableChanged, &player_, seek, Qt::SingleShotConnection);
    }
    player_.setSourceDevice(&source_);
    player_.play();
  }

  Playback(const std::string& path, const MediaBackend::VideoHandlers& handlers) {
    if (hasSoundDevice()) player_.setAudioOutput(&output_);
    player_.setVideoSink(&sink_);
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
    player_.setSource(QUrl::fromLocalFile(toQString(path)));
    player_.play();
  }

  void setVolume(double volume) override { output_.setVolume(static_cast<float>(volume)); }

 private:
  QBuffer source_;
  QAudioOutput output_;
  QVideoSink sink_;
  QMediaPlayer player_;  // Last, so that it goes before what it reads and writes.
};

class QtMediaBackend : public MediaBackend {
 public:
  std::unique_ptr<MediaPlayback> playSound(ByteView mp3, int plays, Duration start) override {
    return hasSoundDevice() ? std::make_unique<Playback>(mp3, plays, start) : nullptr;
  }

  std::unique_ptr<MediaPlayback> playVideo(const std::string& path, VideoHandlers handlers) override {
    return std::make_unique<Playback>(path, handlers);
  }
};

}  // namespace

MediaBackend* createMediaBackend() { return new QtMediaBackend; }

// Decodes any number of MP3 sounds and mixes them into one stream for the sound device. It has a thread of its own, so
// a slow frame does not break up the music.
#pragma once

#include <QIODevice>
#include <QThread>
#include <mutex>
#include <vector>

#include "platform/media/MediaBackend.h"

class QAudioDevice;

// Never destroyed: its thread runs to the end of the process.
class SoundMixer : public QIODevice {
 public:
  explicit SoundMixer(const QAudioDevice& device);

  std::unique_ptr<MediaPlayback> play(ByteView mp3, int plays, Duration start);

 private:
  class Voice;

  bool isSequential() const override { return true; }
  qint64 readData(char* target, qint64 limit) override;
  qint64 writeData(const char*, qint64) override { return -1; }

  QThread thread_;
  std::mutex mutex_;  // Guards `voices_`.
  std::vector<Voice*> voices_;
};

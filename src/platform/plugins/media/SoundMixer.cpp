/*
 * The sound device pulls: its sink calls `readData` on the mixer's thread, which lets each voice
 * decode the stretch asked for, adds them up as floats and cuts the sum to 16 bits. A voice enters
 * itself in the mixer's list when made and leaves it when destroyed, on the caller's thread. One
 * mutex covers the list and the whole mixing pass, so a decoder cannot be freed while it is in
 * use.
 */
#include "platform/plugins/media/SoundMixer.h"

#include <mpg123.h>

#include <QAudioDevice>
#include <QAudioSink>
#include <QBuffer>
#include <atomic>

#include "platform/data/QtBridge.h"

namespace {

using Sample = std::int16_t;

// Decoder and sink must agree on rate, channels and sample type, since samples pass between them
// unconverted.
constexpr int kSampleRate = 44100;
constexpr int kChannels = 2;
constexpr auto kDeviceBuffer = std::chrono::microseconds(100ms);

mpg123_ssize_t readSource(void* source, void* target, size_t size) {
  return static_cast<QBuffer*>(source)->read(static_cast<char*>(target), size);
}

// Answers as `lseek` does, with the new position or -1. In 1000 bytes, -128 from the end gives
// 872, and 1 past the end gives -1.
off_t seekSource(void* source, off_t offset, int whence) {
  auto& buffer = *static_cast<QBuffer*>(source);
  const qint64 position = offset + (whence == SEEK_CUR ? buffer.pos() : whence == SEEK_END ? buffer.size() : 0);
  return position >= 0 && position <= buffer.size() && buffer.seek(position) ? position : -1;
}

}  // namespace

class SoundMixer::Voice : public MediaPlayback {
 public:
  Voice(SoundMixer& mixer, ByteView mp3, int plays, Duration start) : mixer_(mixer), playsLeft_(plays) {
    source_.setData(toQByteArray(mp3));
    source_.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    mpg123_param(decoder_, MPG123_ADD_FLAGS, MPG123_QUIET, 0);
    // Clears the list of allowed output formats, so that the one added next is the sole choice.
    mpg123_format_none(decoder_);
    mpg123_format(decoder_, kSampleRate, MPG123_STEREO, MPG123_ENC_SIGNED_16);
    mpg123_replace_reader_handle(decoder_, readSource, seekSource, nullptr);
    // A sound that cannot be opened stays in the list as a silent voice.
    if (mpg123_open_handle(decoder_, &source_) != MPG123_OK) playsLeft_ = 0;
    // The offset counts samples per channel: 1.5 s is 66150.
    if (start > 0ms) mpg123_seek(decoder_, static_cast<off_t>(Seconds(start).count() * kSampleRate), SEEK_SET);

    // Entering the list comes last, because the mixer's thread may decode from this voice as soon
    // as the lock is free.
    const std::lock_guard lock(mixer_.mutex_);
    mixer_.voices_.push_back(this);
  }

  ~Voice() override {
    const std::lock_guard lock(mixer_.mutex_);
    std::erase(mixer_.voices_, this);
    mpg123_delete(decoder_);
  }

  // Needs no lock, as the mixer's thread reads the atomic value once per stretch.
  void setVolume(double volume) override { volume_ = static_cast<float>(volume); }

  void addTo(std::vector<float>& mix) {
    // Starts as zeros, so whatever `decode` leaves unfilled is silence.
    std::vector<Sample> samples(mix.size());
    decode(std::as_writable_bytes(std::span(samples)));
    const float volume = volume_;
    for (size_t i = 0; i < mix.size(); ++i) mix[i] += samples[i] * volume;
  }

 private:
  void decode(std::span<std::byte> room) {
    while (!room.empty() && playsLeft_ > 0) {
      size_t size = 0;
      const int status = mpg123_read(decoder_, room.data(), room.size(), &size);
      room = room.subspan(size);
      heard_ |= size > 0;
      if (status == MPG123_OK || status == MPG123_NEW_FORMAT) continue;
      // A play that gave no sound at all is not worth repeating.
      playsLeft_ = std::exchange(heard_, false) ? playsLeft_ - 1 : 0;
      // Repeats begin at the very start, even if the first play began later.
      mpg123_seek(decoder_, 0, SEEK_SET);
    }
  }

  SoundMixer& mixer_;
  QBuffer source_;
  mpg123_handle* decoder_ = mpg123_new(nullptr, nullptr);
  int playsLeft_;
  bool heard_ = false;
  std::atomic<float> volume_ = 1;
};

SoundMixer::SoundMixer(const QAudioDevice& device) {
  open(ReadOnly | Unbuffered);
  moveToThread(&thread_);
  // The mixer already belongs to the new thread, so this runs there and the sink is created on the
  // thread that serves it.
  connect(&thread_, &QThread::started, this, [this, device] {
    QAudioFormat format;
    format.setSampleRate(kSampleRate);
    format.setChannelCount(kChannels);
    format.setSampleFormat(QAudioFormat::Int16);
    auto* sink = new QAudioSink(device, format, this);
    sink->setBufferSize(format.bytesForDuration(kDeviceBuffer.count()));
    sink->start(this);
  });
  thread_.start();
}

std::unique_ptr<MediaPlayback> SoundMixer::play(ByteView mp3, int plays, Duration start) {
  return std::make_unique<Voice>(*this, mp3, plays, start);
}

qint64 SoundMixer::readData(char* target, qint64 limit) {
  // Rounds down to whole stereo pairs: room for 4099 bytes gives 2048 samples, or 4096 bytes. With
  // no voices, it is still filled, with silence.
  std::vector<float> mix(limit / sizeof(Sample) / kChannels * kChannels);
  {
    const std::lock_guard lock(mutex_);
    for (Voice* voice : voices_) voice->addTo(mix);
  }
  for (size_t i = 0; i < mix.size(); ++i) {
    // Two voices at 30000 add up to 60000, which is held at 32767 instead of wrapping around.
    const auto sample = static_cast<Sample>(std::clamp<float>(mix[i], INT16_MIN, INT16_MAX));
    std::memcpy(target + i * sizeof(Sample), &sample, sizeof(Sample));
  }
  return mix.size() * sizeof(Sample);
}

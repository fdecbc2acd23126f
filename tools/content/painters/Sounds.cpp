// Sound effects and music, synthesised and encoded as MP3.
#include <lame/lame.h>

#include <memory>
#include <mutex>

#include "paint/Canvas.h"
#include "paint/Kinds.h"

namespace content {
namespace {

constexpr int kRate = 22050;

// A step of the five-note scale, counted from the D below middle C.
double pitch(int step) {
  // The quotient picks the octave and the remainder the semitones in it: step 7 lies 1 + 4/12
  // octaves up, at about 370 Hz. A negative step would index before the table.
  constexpr int kSemitones[] = {0, 2, 4, 7, 9};
  return 146.83 * std::exp2(step / 5 + kSemitones[step % 5] / 12.0);
}

// The instruments mix their waves into one mono buffer at a start in seconds, and toMp3 encodes
// the whole. The noise and the callers' own choices draw from the same `dice`, so an added or
// moved call changes the draws after it.
class Track {
 public:
  explicit Track(quint32 seed) : dice(seed) {}

  Dice dice;

  // A plucked string: a burst of noise that circles in a damped delay line.
  void pluck(double start, double hertz, double volume) {
    // One period of the tone, such as 150 samples at 146.83 Hz. It must not come out empty, as
    // `at` wraps by its size.
    std::vector<double> string(size_t(kRate / hertz));
    double soft = 0;
    for (double& value : string) value = soft += (dice.between(-1, 1) - soft) * 0.5;
    size_t at = 0;
    add(start, 1.8, [&](double part, double) {
      const size_t next = (at + 1) % string.size();
      // Averaging neighbours dulls the high partials first, and 0.498 in place of a half makes the
      // loop lose a little more energy each round.
      const double value = std::exchange(string[at], (string[at] + string[next]) * 0.498);
      at = next;
      return value * volume * (1 - part);
    });
  }

  void bell(double start, double hertz, double seconds, double volume) {
    add(start, seconds, [&](double part, double t) {
      return (std::sin(kTurn * hertz * t) + 0.3 * std::sin(kTurn * hertz * 2.76 * t)) * std::pow(1 - part, 4) * volume;
    });
  }

  void drum(double start, double hertz, double volume) {
    add(start, 0.3, [&](double part, double t) {
      // The phase bends with time, so the pitch falls to 0.4 of its start: 90 Hz ends near 36.
      return std::sin(kTurn * hertz * t * (1 - part * 0.3)) * std::pow(1 - part, 3) * volume;
    });
  }

  // `peak` is the share of the time at which it is loudest.
  void hiss(double start, double seconds, double brightness, double peak) {
    double soft = 0;
    add(start, seconds, [&](double part, double) {
      soft += (dice.between(-1, 1) - soft) * brightness;
      return soft * 0.7 * std::pow(part < peak ? part / peak : (1 - part) / (1 - peak), 2);
    });
  }

  QByteArray toMp3() const {
    static std::mutex setUpMutex;  // The encoder fills shared tables while it is set up.
    std::unique_lock lock(setUpMutex);
    const std::unique_ptr<lame_global_flags, int (*)(lame_t)> encoder(lame_init(), lame_close);
    lame_set_in_samplerate(encoder.get(), kRate);
    lame_set_num_channels(encoder.get(), 1);
    lame_set_brate(encoder.get(), 48);
    lame_set_quality(encoder.get(), 7);
    // The tag would be a placeholder frame to rewrite after the flush, but the buffer is returned
    // as it stands.
    lame_set_bWriteVbrTag(encoder.get(), 0);
    lame_init_params(encoder.get());
    lock.unlock();
    std::vector<float> limited;
    // Overlapping notes can add up past 1. The curve bends them back within 0.8, where plain
    // clipping would sound harsh.
    for (const double sample : samples_) limited.push_back(float(std::tanh(sample) * 0.8));
    std::vector<unsigned char> mp3(limited.size() * 2 + 16384);
    int size = lame_encode_buffer_ieee_float(encoder.get(), limited.data(), limited.data(), int(limited.size()),
                                             mp3.data(), int(mp3.size()));
    if (size < 0) throw ContentError("sound", "cannot be encoded");
    // The encoder holds back its last samples until it is flushed, so without this the end would
    // be missing.
    size += lame_encode_flush(encoder.get(), mp3.data() + size, int(mp3.size()) - size);
    return {reinterpret_cast<const char*>(mp3.data()), size};
  }

 private:
  template <class Wave>
  void add(double start, double seconds, Wave wave) {
    const size_t first = size_t(start * kRate);
    const size_t count = size_t(seconds * kRate);
    // The buffer grows but never shrinks, so sounds may overlap and be added in any order.
    samples_.resize(std::max(samples_.size(), first + count));
    for (size_t i = 0; i < count; ++i) samples_[first + i] += wave(double(i) / double(count), double(i) / kRate);
  }

  std::vector<double> samples_;
};

QString mp3Path(const Art& art) { return art.name.endsWith(".mp3") ? art.name : art.name + ".mp3"; }

Files sound(const Art& art) {
  Track track(art.seed());
  const QString voice = art.option("voice", "chime");
  const int note = 10 + track.dice.below(4);
  if (voice == "click") {
    track.bell(0, pitch(note), 0.08, 0.5);
  } else if (voice == "chime") {
    for (const int i : {0, 1, 2}) track.bell(i * 0.08, pitch(note + i * 2), 0.6, 0.25);
  } else if (voice == "coin") {
    for (const int i : {0, 1}) track.bell(i * 0.07, pitch(note + 6 + i * 2), 0.3, 0.25);
  } else if (voice == "hit") {
    track.hiss(0, 0.14, 0.6, 0.02);
    track.drum(0, 130, 0.8);
  } else if (voice == "whoosh") {
    track.hiss(0, 0.3, 0.2, 0.4);
  } else if (voice == "drum") {
    for (const int i : {0, 1}) track.drum(i * 0.16, 90, 0.8);
  } else if (voice == "rattle") {
    for (int i = 0; i < 9; ++i)
      track.bell(i * 0.06 + track.dice.between(0, 0.03), track.dice.between(900, 1800), 0.04, 0.35);
  } else if (voice == "fanfare") {
    for (int i = 0; i < 6; ++i) track.pluck(i * 0.09, pitch(5 + i), 0.6);
  } else if (voice == "splash") {
    track.hiss(0, 0.5, 0.5, 0.08);
  } else {
    throw ContentError(art.where, "unknown voice `" + voice + "`");
  }
  return {{mp3Path(art), track.toMp3()}};
}

// A zither tune that wanders over the scale and comes home at the end of every second bar.
Files music(const Art& art) {
  constexpr int kBeatsInBar = 8;
  Track track(art.seed());
  const bool battle = art.option("mood") == "battle";
  const double beat = battle ? 0.19 : 0.4;
  const int beats = int(art.number("bars", battle ? 12 : 8)) * kBeatsInBar;
  int step = 7;
  for (int i = 0; i < beats; ++i) {
    const int inPhrase = i % (2 * kBeatsInBar);
    if (i % 4 == 0) track.pluck(i * beat, pitch(i % 8 ? 3 : 0), 0.4);
    // Low and loud on beats 0 and 4 of a bar, lighter on 2, 3, 6 and 7, silent on 1 and 5.
    if (battle && i % 8 != 1 && i % 8 != 5) track.drum(i * beat, i % 4 ? 120 : 75, i % 4 ? 0.2 : 0.5);
    // Beats 13 to 15 of a phrase get no new melody note, so that its last one rings out. An odd
    // beat rests when the draw is 0.
    if (inPhrase > 12 || (i % 2 && track.dice.below(3) == 0)) continue;
    // Beat 12 lands on step 5 or 10, both octaves of step 0, whichever is nearer: from 8 it goes
    // to 10, from 7 to 5. Elsewhere the tune wanders within steps 4 to 12.
    step = inPhrase == 12 ? (step > 7 ? 10 : 5) : std::clamp(step + track.dice.below(5) - 2, 4, 12);
    track.pluck(i * beat, pitch(step), 0.5);
  }
  return {{mp3Path(art), track.toMp3()}};
}

const Family kFamily(1, {{"sound", {}, {}, sound}, {"music", {}, {}, music}});

}  // namespace
}  // namespace content

/*
 * Checks sound lengths, channel timing and video playback on small media encoded on the spot.
 * Channel times follow the clock that Loop::advance moves, so they are exact, while the video
 * plays through real Qt events until its end callback fires.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>

#include "platform/base/Loop.h"
#include "platform/io/Files.h"
#include "platform/media/MediaBackend.h"
#include "platform/media/SoundChannel.h"
#include "support/Scratch.h"

namespace {

Ref<Sound> tone(const std::string& options) {
  const Scratch scratch;
  return Sound::fromBytes("tone", *Files::read(scratch.encode("-f lavfi -i sine=duration=2 " + options, "a.mp3")));
}

}  // namespace

TEST(Sound, KnowsItsLengthWithoutADecoder) {
  for (const char* options : {"-ar 44100 -q:a 4", "-ar 22050 -b:a 32k"}) {
    // The range 2000 to 2120 ms never lets the length fall below the two seconds encoded.
    EXPECT_NEAR(tone(options)->length().count(), 2060, 60) << options;  // An encoder pads a little.
  }
  EXPECT_FALSE(Sound::fromBytes("page", toBytes("<html>Not found</html>")));
}

TEST(SoundChannel, KeepsTimeOnTheClock) {
  const auto sound = make<Sound>("tone", Bytes(), 1s);
  int ended = 0;
  SoundChannel::play(sound, 3, 500ms)->on(Events::kComplete, [&] { ++ended; });
  const auto stopped = SoundChannel::play(sound);
  stopped->on(Events::kComplete, [&] { ended += 10; });
  Loop::advance(700ms);
  stopped->stop();
  // Starting at 500 ms, 700 ms more make 1200, which is 200 ms into the second round of the
  // one-second sound.
  EXPECT_EQ(SoundChannel::playing().at(0)->position(), 200ms);
  Loop::advance(1790ms);
  // Three rounds less the 500 ms skipped last 2500 ms. The clock stands at 2490 here and at 2510
  // after the next step.
  EXPECT_EQ(ended, 0);
  Loop::advance(20ms);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(stopped->position(), 700ms);

  for (int i = 0; i < SoundChannel::kMaxChannels; ++i) EXPECT_TRUE(SoundChannel::play(sound));
  EXPECT_FALSE(SoundChannel::play(sound));
}

TEST(MediaBackend, PlaysAVideoToItsEnd) {
  const Scratch scratch;
  const std::string path = scratch.encode("-f lavfi -i color=red:size=64x48:duration=1 -c:v mpeg4", "film.mp4");
  ASSERT_TRUE(MediaBackend::instance());
  QImage last;
  std::optional<bool> reachedEnd;
  const auto playback = MediaBackend::instance()->playVideo(
      path, {[&](const QImage& frame) { last = frame; }, [&](bool ok) { reachedEnd = ok; }});
  while (!reachedEnd) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  EXPECT_TRUE(*reachedEnd);
  ASSERT_EQ(last.size(), QSize(64, 48));
  // Lossy coding shifts the colour a little, so the centre pixel only has to be strongly red.
  EXPECT_GT(qRed(last.pixel(32, 24)), 200);
}

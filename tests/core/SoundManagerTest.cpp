/*
 * Plays silent tracks and effects through the shared SoundManager and checks which channels are
 * sounding as a simulated clock moves on. Background tracks start after a delay and remember the
 * last request, while effects are numbered and can be stopped one by one.
 */
#include "core/sound/SoundManager.h"

#include <gtest/gtest.h>

#include "platform/base/Loop.h"
#include "platform/data/Strings.h"
#include "platform/display/Stage.h"
#include "platform/media/SoundChannel.h"
#include "support/ScratchFolders.h"

namespace {

// About two seconds of silent frames: 417 bytes and 26 ms each.
std::string silence() {
  std::string frame = "\xff\xfb\x90";
  frame.resize(417);
  // 77 frames of 26 ms make 2.002 s, the length that the waits below are measured against.
  return join(std::vector(77, frame), "");
}

class SoundManagerTest : public testing::Test {
 protected:
  SoundManagerTest() {
    for (const char* name : {"backSound/a", "backSound/b", "texiao/hit"}) {
      scratch.pack(concat("assets/music/", name, ".mp3"), silence());
    }
  }

  // Settles the loop, then moves the clock on from where the last call left it. Returns the file
  // names of the playing channels, or an empty text for silence.
  static std::string playingAfter(Duration time) {
    Loop::settle();
    Loop::advance(time);
    std::vector<std::string> names;
    for (const auto& channel : SoundChannel::playing()) names.push_back(Files::fileName(channel->sound().name()));
    return join(names, " ");
  }

  // Stands before sound so that the folders exist when getInstance() is called.
  ScratchFolders scratch;
  SoundManager& sound = SoundManager::getInstance();
};

TEST_F(SoundManagerTest, ANewTrackFadesTheOldOneAndStartsASecondLater) {
  sound.playBackSound("a");
  EXPECT_EQ(playingAfter(900ms), "");
  // Asking again for the waiting track does not restart its second: it plays 1.1 s after the first
  // request.
  sound.playBackSound("a");
  EXPECT_EQ(playingAfter(200ms), "a.mp3");
  EXPECT_EQ(playingAfter(9s), "a.mp3");

  // Two rounds of b start after 1 s and last about 4 s, so b still plays at 4.7 s and has ended by
  // 5.2 s.
  sound.playBackSound("b", 2);
  ASSERT_EQ(playingAfter(300ms), "a.mp3");
  EXPECT_LT(SoundChannel::playing()[0]->volume(), 0.6);
  EXPECT_EQ(playingAfter(400ms), "");
  EXPECT_EQ(playingAfter(4s), "b.mp3");
  EXPECT_EQ(playingAfter(500ms), "");
  sound.playBackSound("b");
  EXPECT_EQ(playingAfter(1100ms), "b.mp3");
}

TEST_F(SoundManagerTest, TheSwitchAndTheBackgroundHoldTheLastRequestBack) {
  sound.setOpenBack(false);
  sound.playBackSound("a");
  EXPECT_EQ(playingAfter(2s), "");
  // Switching back on starts the remembered track without a new request.
  sound.setOpenBack(true);
  EXPECT_EQ(playingAfter(1100ms), "a.mp3");

  Stage::get().emit(Stage::kDeactivate);
  // An effect asked for in the background is refused with -1, while the track requested next is
  // kept until activation.
  EXPECT_EQ(sound.playTexiaoSound("hit"), -1);
  sound.playBackSound("b");
  EXPECT_EQ(playingAfter(2s), "");
  Stage::get().emit(Stage::kActivate);
  EXPECT_EQ(playingAfter(1100ms), "b.mp3");
  // Silence comes with no time passing, so this stop does not fade.
  sound.clearBack(false);
  EXPECT_EQ(playingAfter(0s), "");
}

TEST_F(SoundManagerTest, EffectsWaitForTheirLoadingAndStopByKey) {
  EXPECT_EQ(sound.playTexiaoSound("hit"), 1);
  EXPECT_EQ(sound.playTexiaoSound("hit"), 2);
  EXPECT_EQ(playingAfter(150ms), "hit.mp3") << "only the latest play waits";
  // The sound is loaded by now, so play 3 starts at once beside play 2.
  EXPECT_EQ(sound.playTexiaoSound("hit", 2), 3);
  EXPECT_EQ(playingAfter(0s), "hit.mp3 hit.mp3");
  // Stops play 2 only. Play 3 has two rounds, about 4 s, so it outlasts the next 3 s but not the 2
  // s after them.
  sound.clearTexiao("hit", 2);
  EXPECT_EQ(playingAfter(3s), "hit.mp3");
  EXPECT_EQ(playingAfter(2s), "");
  EXPECT_FALSE(sound.hasTexiao("hit"));

  sound.playTexiaoSound("hit", 1, true, false);
  playingAfter(3s);
  // The key is still held although the two seconds of sound are over, unlike after the plays
  // above.
  EXPECT_TRUE(sound.hasTexiao("hit"));
  sound.playTexiaoSound("hit");
  // Switching effects off also stops those already playing.
  sound.setOpenTexiao(false);
  EXPECT_EQ(sound.playTexiaoSound("hit"), -1);
  EXPECT_EQ(playingAfter(0s), "");
}

}  // namespace

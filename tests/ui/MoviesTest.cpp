/*
 * Plays sheet effects and movie file effects by counting frames, and checks when they finish, what
 * they leave on the screen and how long their sheet stays cached. The effects come from one name,
 * kEffect, and report their end through countFinish, so a test can tell a finished effect from one
 * that was stopped or disposed.
 */
#include "platform/base/Loop.h"
#include "platform/movie/MovieClip.h"
#include "support/DisplayTest.h"
#include "ui/loaders/cache/CCache.h"
#include "ui/movie/CMovieBigImagesTexiao.h"
#include "ui/movie/MovieBigImagesTexiao.h"
#include "ui/movie/MovieBitmapData.h"
#include "ui/movie/PMovieTeXiao.h"
#include "ui/movie/PMovieTexiaoPanel.h"

namespace {

constexpr char kEffect[] = "glimmer";  // A sheet of 8 frames, and a movie file of 6.

class MoviesTest : public DisplayTest {
 protected:
  int finishes = 0;
  const Action countFinish = [this] { ++finishes; };
};

TEST_F(MoviesTest, ASheetEffectThatNobodyHoldsPlaysItsPassesAndClearsItself) {
  screen->addChild(make<MovieBigImagesTexiao>(kEffect, 0, 0, 2, countFinish)->getRender());
  finishLoads();
  // Eight frames take 7 steps, and 7 steps of two frames for two passes make 28: one short of the
  // end here, past it after two more.
  frames(27);  // Seven steps a pass, each of two frames.
  EXPECT_EQ(finishes, 0);
  EXPECT_EQ(screen->numChildren(), 1);
  frames(2);
  EXPECT_EQ(finishes, 1);
  EXPECT_EQ(screen->numChildren(), 0);
  Loop::advance(5s);
  EXPECT_FALSE(CCache::bigImageCache().isKey(kEffect));
}

TEST_F(MoviesTest, CopiesOfAnEffectShareTheSheetUntilTheLastIsClosed) {
  const auto first = screen->add<CMovieBigImagesTexiao>(kEffect), second = screen->add<CMovieBigImagesTexiao>(kEffect);
  // The first is started twice and still has to hold a single effect.
  for (const auto& holder : {first, first, second}) holder->update(true);
  EXPECT_EQ(first->numChildren(), 1);
  Loop::advance(6s);
  first->update(false);
  Loop::advance(2s);
  EXPECT_TRUE(CCache::bigImageCache().isKey(kEffect));
  EXPECT_TRUE(second->texiao()->isPlaying());
  screen->dispose();
  Loop::advance(1s);
  EXPECT_FALSE(CCache::bigImageCache().isKey(kEffect));
}

TEST_F(MoviesTest, StoppingInAFrameActionPreventsTheEndOfThePass) {
  const auto movie = make<MovieBitmapData>(std::vector(3, make<BitmapData>(1, 1)), 0, 0, 1, countFinish);
  screen->addChild(movie->getRender());
  movie->setFrameAS([&] { movie->stop(); }, 3);
  frames(10);
  // Frames count from 1, so this is the last of the three. The stop there comes before the pass is
  // counted as ended.
  EXPECT_EQ(movie->getCurrentIndex(), 3);
  EXPECT_EQ(finishes, 0);
}

TEST_F(MoviesTest, AMovieFileEffectFinishesOnceClearsItselfAndCanBeShownAgain) {
  const auto panel = screen->add<PMovieTexiaoPanel>(kEffect, 0, 0, true, 2, true, countFinish);
  for (int run = 1; run <= 2; ++run) {
    panel->update(true);
    finishLoads();
    frames(9);
    EXPECT_EQ(finishes, run - 1);
    frames(20);
    EXPECT_EQ(finishes, run);
    EXPECT_TRUE(panel->texiao()->isClearData());
  }
}

TEST_F(MoviesTest, PlayWaitsForTheLoadAndDisposeAbandonsIt) {
  const auto asked = screen->add<PMovieTeXiao>(kEffect), idle = screen->add<PMovieTeXiao>(kEffect);
  const auto disposed = screen->add<PMovieTeXiao>(kEffect, 0, 0, 1, countFinish, true);
  asked->play();
  disposed->dispose();
  Loop::advance(1s);
  // After the load, the effect that was asked to play rests on its last frame, while the idle one
  // stays on frame 1.
  EXPECT_EQ(asked->getMC()->currentFrame(), 6);
  EXPECT_EQ(idle->getMC()->currentFrame(), 1);
  // Neither number can be negative, so a sum of 0 means that both are 0.
  EXPECT_EQ(disposed->numChildren() + finishes, 0);
}

}  // namespace

#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "drive/Journey.h"
#include "platform/base/Log.h"
#include "platform/display/Stage.h"
#include "platform/io/Folders.h"
#include "support/Aftermath.h"

namespace {

// The ripple under the finger lies on the layer of the game that is running. Once that game is gone, as between two
// tests in one process, a release on the stage has nothing to ripple on, and ripples nothing: it threw in every turn.
TEST(TapRipple, FallsOnTheRunningGamesLayerAndNowhereOnceTheGameIsGone) {
  {
    drive::Journey journey;
    journey.run("start until=toolkit\nwait 1s");
    const int before = GameManager::notMouseBox->numChildren();
    journey.run("tap 500,400");
    EXPECT_GT(GameManager::notMouseBox->numChildren(), before);
  }
  clearAfterTest(Folders::cache());
  int exceptions = 0;
  Log::observeProblems([&](Problem kind, std::string_view) { exceptions += kind == Problem::Exception; });
  Stage::get().pointerPressed({500, 400});
  Stage::get().pointerReleased({500, 400});
  Log::observeProblems(nullptr);
  EXPECT_EQ(exceptions, 0);
}

}  // namespace

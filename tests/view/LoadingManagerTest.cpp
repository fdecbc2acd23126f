/*
 * Runs the shared loading cover on a simulated clock and checks what it announces and whether it
 * is still on the stage. The fixture puts a plain sprite beneath the cover's layer; after() moves
 * the clock, then hands over the notes made since the last call, followed by "up" or "down".
 */
#include "view/LoadingManager.h"

#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "platform/base/Loop.h"
#include "platform/display/Graphics.h"
#include "platform/display/Stage.h"
#include "platform/io/Folders.h"
#include "support/Paths.h"

namespace {

class LoadingManagerTest : public testing::Test {
 protected:
  LoadingManagerTest() {
    Folders::setPackage(buildFolder() + "/content/package");
    scene = Stage::get().add<Sprite>();
    // Filled so that the point (1, 1) hits the scene once the cover lets taps through.
    scene->graphics().fillRect({0, 0, 100, 100}, 0);
    GameManager::lodingBox = Stage::get().add<Sprite>();
    GameManager::lodingBox->setMouseEnabled(false);  // As the game builds its layers.
    // Heard by the scene, which goes with the test: the cover is the process's, and stays for the next.
    scene->listen(cover, LoadingManager::LOADING_COMPLETE, [this] { events += "complete "; });
  }

  std::string after(Duration time) {
    Loop::advance(time);
    return std::exchange(events, "") + (cover.parent() ? "up" : "down");
  }
  Action note() {
    return [this] { events += "action "; };
  }

  LoadingManager& cover = LoadingManager::getInstance();
  Ref<Sprite> scene;  // What the cover hides.
  std::string events;
};

TEST_F(LoadingManagerTest, RunsItsBarForASecondAndFades) {
  for (int opening = 0; opening < 2; ++opening) {
    cover.show();
    cover.play(note());
    EXPECT_TRUE(cover.contains(Stage::get().targetAt({1, 1})));
    EXPECT_EQ(after(900ms), "up");
    EXPECT_EQ(after(200ms), "action complete up");
    EXPECT_EQ(&Stage::get().targetAt({1, 1}), scene.get()) << "a fading cover takes no tap";
    cover.play(note());
    EXPECT_EQ(after(0s), "action up") << "an action given during the fade must not be lost";
    EXPECT_EQ(after(500ms), "down");
  }
}

TEST_F(LoadingManagerTest, ASecondSceneRestartsIt) {
  const auto openScene = [this] {
    cover.close(false);
    cover.show();
  };
  openScene();
  cover.play(note());
  // From the reopening below, the bar fills near 1000 ms and its action reopens the cover before
  // completion is announced. The new bar fills near 2000 ms, so nothing is heard by 1900 and
  // "complete" by 2200. The first note is never heard: close(false) drops it.
  Loop::advance(800ms);
  openScene();
  cover.play(openScene);
  EXPECT_EQ(after(1900ms), "up");
  EXPECT_EQ(after(300ms), "complete up");
  openScene();
  EXPECT_EQ(after(900ms), "up");
  EXPECT_EQ(cover.alpha(), 1);
}

TEST_F(LoadingManagerTest, CanRunSlowlyAndStayUntilClosed) {
  cover.show(true);
  cover.setSpeed(3s);
  EXPECT_EQ(after(2900ms), "up");
  EXPECT_EQ(after(5s), "complete up");
  cover.close();
  EXPECT_EQ(after(600ms), "down");
}

}  // namespace

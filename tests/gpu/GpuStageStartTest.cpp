#include "gpu/GpuStageStart.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <iostream>

#include "core/GameManager.h"
#include "platform/base/Loop.h"
#include "platform/display/Stage.h"
#include "platform/io/Folders.h"
#include "support/Aftermath.h"

namespace {

struct Box : Sprite, IGpuStageBox {
  void SSStart(int given) {
    number = given;
    graphics().fillRect({0, 0, 500, 500}, 0);
  }
  int number = 0;
};

// Writes this test's failures where the process that ran it for another tells them.
void tellFailures() {
  const testing::TestResult& result = *testing::UnitTest::GetInstance()->current_test_info()->result();
  for (int i = 0; i < result.total_part_count(); ++i) {
    const testing::TestPartResult& part = result.GetTestPartResult(i);
    if (part.failed()) std::cerr << part.file_name() << ":" << part.line_number() << ": " << part.message();
  }
}

class GpuStageStartTest : public testing::Test {
 protected:
  GpuStageStartTest() {
    stage.resize(1920, 1200);
    GameManager::MstageWidth = 1920;
    GameManager::MstageHeight = 1200;
    GameManager::windowsWidth = 1228;
    GameManager::windowsHeight = 768;
    GameManager::gameBox = stage.add<Sprite>();
    GameManager::gameBox->setScale(1.57);
    GameManager::lodingBox = stage.add<Sprite>();
    GpuStageStart::relayStagePresses();
  }

  // The layer is made once a process, and a test before this one in the process may have made it: what a test says
  // of the start before the layer exists runs in a new process of its own, which runs this test alone up to here, and
  // then `body`. Its failures fail this test, each told in the message of the process's end.
  void beforeTheLayerExists(const std::function<void()>& body) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
          body();
          tellFailures();
          std::exit(HasFailure() ? 1 : 0);
        },
        testing::ExitedWithCode(0), "")
        << "the start before the layer exists failed in a process of its own";
  }

  Stage& stage = Stage::get();
};

TEST_F(GpuStageStartTest, OnlyTheFirstStartWaitsAndAClosedSceneLeavesNothing) {
  beforeTheLayerExists([] {
    int ready = 0;
    GpuStageStart::start<Box>([&] { ++ready; }, 1);
    EXPECT_FALSE(GpuStageStart::getMe());
    GpuStageStart::stop();
    Loop::settle();
    ASSERT_TRUE(GpuStageStart::getMe());
    EXPECT_FALSE(GpuStageStart::getChild<Box>());

    GpuStageStart::start<Box>([&] { ++ready; }, 2);
    EXPECT_EQ(GpuStageStart::getChild<Box>()->number, 2);
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(GpuStageStart::getMe()->localToGlobal(), Point(-4, -3));
    EXPECT_NEAR(GpuStageStart::getMe()->localToGlobal({1228, 768}).x, 1927 - 4, 0.01);
    GpuStageStart::stop();
    EXPECT_FALSE(GpuStageStart::getChild<Box>());
  });
}

// The layer is made once a process, but a game started again in it may lay out another design box: each scene's start
// lays the layer over the box of its own game. A city opened at the design's own size after one on a wide screen stood
// scaled and shifted.
TEST_F(GpuStageStartTest, EachSceneLaysTheLayerOverTheDesignBoxOfItsGame) {
  const Sprite& layer = stage.gpuRoot();
  GpuStageStart::start<Box>(nullptr, 1);
  Loop::settle();
  EXPECT_EQ(layer.localToGlobal(), Point(-4, -3));

  GameManager::gameBox->setScale(1);
  GpuStageStart::start<Box>(nullptr, 2);
  EXPECT_EQ(layer.localToGlobal(), Point());
  EXPECT_EQ(layer.localToGlobal({1228, 768}), Point(1228, 768));

  GameManager::gameBox->setScale(1.57);
  GpuStageStart::start<Box>(nullptr, 3);
  EXPECT_EQ(layer.localToGlobal(), Point(-4, -3));
  GpuStageStart::stop();
}

// The next test in the process meets no scene of this one on the layer, which would take its presses, and the layer
// lies over the whole screen until its own scene lays it out.
TEST_F(GpuStageStartTest, TheNextTestMeetsNothingOfThisOnesScene) {
  GpuStageStart::start<Box>(nullptr, 1);
  Loop::settle();
  ASSERT_EQ(&stage.targetAt({10, 10}), GpuStageStart::getChild<Box>().get());
  clearAfterTest(Folders::cache());
  EXPECT_FALSE(GpuStageStart::getChild<Box>());
  EXPECT_EQ(&stage.targetAt({10, 10}), &stage);
  EXPECT_EQ(stage.gpuRoot().localToGlobal({100, 100}), Point(100, 100));
}

TEST_F(GpuStageStartTest, ClassicContentKeepsItsPressesAndSendsThemAgain) {
  beforeTheLayerExists([this] {
    GameManager::gameBox->add<Sprite>()->graphics().fillRect({0, 0, 50, 50}, 0);
    std::string seen;
    // Heard through an object of the test's screen, which goes with it: the stage stays for the next test.
    const auto ear = GameManager::gameBox->add<Sprite>();
    ear->listen(stage, GpuStageStart::kStageMouseDown, [&] { seen += "copy "; });
    const auto press = [&](Point at) {
      stage.pointerPressed(at);
      stage.pointerReleased(at);
      return std::exchange(seen, "");
    };
    EXPECT_EQ(press({200, 200}), "copy ");

    GpuStageStart::start<Box>(nullptr, 1);
    Loop::settle();
    ear->listen(stage, Mouse::kDown, [&] { seen += "stage "; });
    GpuStageStart::getChild<Box>()->on(Touch::kBegan, [&] { seen += "gpu "; });
    EXPECT_EQ(press({10, 10}), "copy ");
    EXPECT_EQ(press({200, 200}), "stage gpu ");
  });
}

}  // namespace

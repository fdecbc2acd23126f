/*
 * Checks how the stage is sized for a screen and which update an edition is offered. Both groups
 * work through static settings of GameManager and ConfigManager, which a test has to set before it
 * calls the code. Results are joined into one string, so a failure shows all the values together.
 */
#include <tuple>

#include "app/AppVersionValidation.h"
#include "app/DesignSize.h"
#include "core/ConfigManager.h"
#include "core/GameManager.h"
#include "core/StageArea.h"
#include "platform/data/Strings.h"
#include "support/StandinTest.h"

TEST(DesignSize, FitsTheScreenEitherWayUp) {
  // Each string reads width x height, scale, then offsets. For 1280x720, 720 / 640 = 1.125 gives
  // the scale 1.13 and 1280 / 1.125 the width 1137. The offsets are half the difference from
  // 1024x768, cut to whole numbers: 113 / 2 is 56 and -128 / 2 is -64. A portrait 640x960 yields
  // the same landscape stage as 960x640.
  const std::pair<std::array<int, 2>, const char*> kCases[] = {
      {{2048, 1536}, "1024x768 2 0,0"},      {{1280, 720}, "1137x640 1.13 56,-64"},
      {{640, 960}, "960x640 1 -32,-64"},     {{1920, 1080}, "1365x768 1.41 170,0"},
      {{800, 480}, "1066x640 0.75 21,-64"},  {{2560, 1600}, "1228x768 2.09 102,0"},
      {{1057, 704}, "960x640 1.11 -32,-64"},
  };
  for (const auto& [screen, expected] : kCases) {
    const DesignSize size = DesignSize::forScreen(screen[0], screen[1]);
    EXPECT_EQ(concat(size.width, "x", size.height, " ", size.scale, " ", size.offsetX, ",", size.offsetY), expected);
  }
}

// The scale is rounded up, so the screen can show a little less than the design size; what stands against the right or
// bottom edge is placed within what it shows.
TEST(DesignSize, TheShownPartOfTheStageEndsAtTheScreensEdge) {
  // Screen divided by the rounded scale: 1280 / 1.13 is 1132 and 720 / 1.13 is 637, against a
  // design size of 1137x640.
  const std::pair<std::array<int, 2>, const char*> kCases[] = {
      {{1280, 720}, "1132x637"}, {{1920, 1080}, "1361x765"}, {{2048, 1536}, "1024x768"},
      {{960, 640}, "960x640"},   {{800, 480}, "1066x640"},
  };
  // These values are shared by the whole program, so they are put back at the end. EXPECT carries
  // on after a failure, so the restore is still reached.
  const auto kept = std::tuple(GameManager::stageWidth, GameManager::stageHeight, GameManager::MstageWidth,
                               GameManager::MstageHeight, GameManager::stageScale);
  for (const auto& [screen, expected] : kCases) {
    const DesignSize size = DesignSize::forScreen(screen[0], screen[1]);
    GameManager::stageWidth = size.width;
    GameManager::stageHeight = size.height;
    GameManager::MstageWidth = size.longSide;
    GameManager::MstageHeight = size.shortSide;
    GameManager::stageScale = size.scale;
    const Size shown = StageArea::shown();
    EXPECT_EQ(concat(shown.width, "x", shown.height), expected) << screen[0] << "x" << screen[1];
    EXPECT_EQ(StageArea::fromTopRight({-80, 0}).x, shown.width - 80);
  }
  std::tie(GameManager::stageWidth, GameManager::stageHeight, GameManager::MstageWidth, GameManager::MstageHeight,
           GameManager::stageScale) = kept;
}

TEST(AppVersionValidation, TheFirstRowOfTheEditionDecides) {
  ConfigManager::version = "3.1.0";
  ConfigManager::brenlo_small_type = 2;
  ConfigManager::PalMo_Market = 5;
  // Sets the edition and returns the offered version and address, or an empty string when there is
  // no offer.
  const auto offer = [](int edition, const char* rows) {
    ConfigManager::APP_type = edition;
    const auto newer = AppVersionValidation::validation(json(rows));
    return newer ? newer->version + " " + newer->downloadUrl : "";
  };
  EXPECT_EQ(offer(10, "[['10', '2', '3.1.1', 'http://a/b,c']]"), "3.1.1 http://a/b,c");
  // The first row has small type 1, not 2, and is passed over. The second matches but is older
  // than 3.1.0, and it decides: the newer third row is not offered.
  EXPECT_EQ(offer(10, "[[10, 1, '9.0.0', 'a'], [10, 2, '3.0.9', 'b'], [10, 2, '4.0.0', 'c']]"), "");
  // Edition 4 matches its second column against the market value 5 instead of the small type 2.
  EXPECT_EQ(offer(4, "[[4, 2, '4.0.0', 'a'], [4, 5, '3.2.0', 'b']]"), "3.2.0 b");
  // Rows that are not full arrays are skipped, and for edition 13 the 9 in the second column does
  // not matter.
  EXPECT_EQ(offer(13, "[7, [], [13, 9, '4.0.0', 'a']]"), "4.0.0 a");
}

// A crawl that restarts on its way judges the stand-in that starts on the save against the one that left off: a fault
// planted in the stand-in's restore, which brings back what play removed, must fail it, as it fails a journey's
// `restart`.
#include <gtest/gtest.h>

#include <regex>

#include "platform/data/Strings.h"
#include "platform/io/Files.h"
#include "support/DriveRun.h"
#include "support/Paths.h"

namespace {

DriveRun drive(const std::string& steps, bool planted, const std::string& kind = "removed") {
  return driveJourney(steps, planted ? std::map<std::string, std::string>{{"VELMORA_PLANT_RESTORE", kind}}
                                     : std::map<std::string, std::string>{});
}

// The wheel's crawl takes all out of the prize bag, and the restart that follows finds the prizes back in it. The crawl
// on a sound restore is CI's completing crawl of the wheel.
TEST(Restarts, ACrawlFailsWhereTheRestoreBringsBackWhatPlayRemoved) {
  const DriveRun crawl = drive("start\ncomplete luckywheel restarts\n", true);
  EXPECT_EQ(crawl.status, 1);
  EXPECT_PRED2(contains, crawl.errors, "complete luckywheel restarts");
  // Which of the bag's entries the crawl has taken by its restart depends on how many spins filled it.
  EXPECT_TRUE(std::regex_search(crawl.errors,
                                std::regex(R"(veteran\.luckywheel\.bag\.\d+, which play had taken away, is back)")))
      << crawl.errors;
}

// The commendation wing's boards sit behind its category buttons, which move as each is chosen; its crawl claims there,
// and restarts in the world that its first claim left, where the restore that forgets a claim is found out. The crawl
// on a sound restore is CI's completing crawl of the wing.
TEST(Restarts, ACrawlRestartsAfterItsFirstClaimAndFailsWhereTheRestoreForgetsIt) {
  const DriveRun crawl = drive("start\ncomplete achievenment_biaozhangtang restarts\n", true, "claimed");
  EXPECT_EQ(crawl.status, 1);
  EXPECT_PRED2(contains, crawl.errors, "the first claim, purchase or removal is made by tapping");
  EXPECT_PRED2(contains, crawl.errors, "is_received was 1 and is 0");
}

// The gift claimed off the city's list comes back; the journey passes on a sound restore.
TEST(Restarts, ARestartFailsWhereTheRestoreBringsBackAClaimedGift) {
  const auto steps = Files::readText(sourceFolder() + "/tests/journeys/bars/gift-stays-claimed.journey");
  ASSERT_TRUE(steps);
  const DriveRun gift = drive(*steps, true);
  EXPECT_EQ(gift.status, 1);
  EXPECT_PRED2(contains, gift.errors, "veteran.gifts.2, which play had taken away, is back");
}

}  // namespace

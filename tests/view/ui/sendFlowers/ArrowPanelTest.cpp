/*
 * The reward panel is opened as claimable, claimed and preview, and scripted taps check which
 * button, title and text each mode shows and how it closes. The callbacks write the tier number
 * into the fixture's list, so a test can tell whether and how often a claim was made. The panel
 * object only opens the alert and gives access to it.
 */
#include <gtest/gtest.h>

#include "drive/Journey.h"
#include "model/UserDataManager.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/button/RButton.h"
#include "view/ui/sendFlowers/ArrowPanel.h"

namespace {

class ArrowPanelTest : public testing::Test {
 protected:
  ArrowPanelTest() { journey.run("start until=toolkit"); }

  // The leading wait gives a panel opened just before time to appear.
  void run(const std::string& steps) { journey.run("wait 1s\n" + steps); }

  drive::Journey journey;
  const DropList drops{{"user", 1, 500}, {"matter", 50001, 2}};
  std::vector<int> claimed;
};

TEST_F(ArrowPanelTest, ClaimableTierCallsBackWithItsNumberOnceAndCreditsNothing) {
  const double silverBefore = UserDataManager::getInstance().getSingle(UserDataManager::TYPE_SILVER);
  // The panel object is a temporary that is gone after this statement, while the tap comes later,
  // so the window and its callback have to live on without it.
  ArrowPanel(drops, 300, ArrowPanel::kClaimable, [this](int tier) { claimed.push_back(tier); }, 3);
  run(R"(see text:41051
      see image:title_award
      see-no image:btn_ok_up
      shot arrow-claimable.png
      tap image:btn_go_award_1
      wait 1s
      see-no class:CAwardShow)");
  // A missing call, a second one or another number would all fail here.
  EXPECT_EQ(claimed, std::vector{3});
  EXPECT_EQ(UserDataManager::getInstance().getSingle(UserDataManager::TYPE_SILVER), silverBefore);
}

TEST_F(ArrowPanelTest, ClaimedTierShowsTheButtonDisabled) {
  const ArrowPanel panel(drops, 300, ArrowPanel::kClaimed, [this](int tier) { claimed.push_back(tier); }, 2);
  ASSERT_TRUE(panel.alert());
  EXPECT_FALSE(panel.alert()->btnOK()->enabled());
  // The tap on the disabled button leaves the window open and calls nothing back; only the close
  // button takes it away.
  run("see image:btn_go_award_3\ntap image:btn_go_award\nwait 1s\nsee class:CAwardShow\ntap "
      "image:btn_alert_close\nwait 1s\nsee-no class:CAwardShow");
  EXPECT_TRUE(claimed.empty());
}

TEST_F(ArrowPanelTest, PreviewShowsItsOwnTextUnderTheCheckTitleAndClosesOnATapBeside) {
  const ArrowPanel panel(drops, ArrowPanel::kNoBless, ArrowPanel::kPreview, {}, 0, "Scratch three alike");
  ASSERT_TRUE(panel.alert());
  // A preview has no confirm button at all, so the pointer is null here, and the window closes by
  // a tap outside it.
  EXPECT_FALSE(panel.alert()->btnOK());
  run(R"(see "Scratch three alike"
      see image:title_check_award
      see-no text:41051
      shot arrow-preview.png
      tap 5,5
      wait 1s
      see-no class:CAwardShow)");
}

TEST_F(ArrowPanelTest, UnknownModeOrNoRewardsShowNothing) {
  // In both cases no alert is made and alert() is null, which callers have to check before using
  // it.
  EXPECT_FALSE(ArrowPanel(drops, 10, 3).alert());
  EXPECT_FALSE(ArrowPanel({}, 10, ArrowPanel::kClaimable).alert());
  run("see-no class:CAwardShow");
}

}  // namespace

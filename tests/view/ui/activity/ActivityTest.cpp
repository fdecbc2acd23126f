/*
 * Checks the activity screens' cost texts, scroll positions and links, the records read from
 * server replies, and the choice between the packaged, stored and downloaded advertisement
 * picture. The rules and records are fed with JSON or plain numbers. The picture tests share a
 * fixture that counts COMPLETE events, and it must be listening before start is called, since a
 * picture at hand is announced during that call.
 */
#include <gtest/gtest.h>

#include "core/Lan.h"
#include "core/rtools/Colors.h"
#include "core/rtools/Html.h"
#include "platform/display/BitmapData.h"
#include "platform/io/Files.h"
#include "support/SampleWorldTest.h"
#include "view/ui/activity/ActivityAdImage.h"
#include "view/ui/activity/ActivityRecords.h"

namespace {

class ActivityRulesTest : public SampleWorldTest {};

// The order of the pieces is fixed and not taken from the JSON: gold comes before silver though
// the second cost names silver first. An amount of 0 adds no text.
TEST_F(ActivityRulesTest, TheCostTextJoinsItsPiecesInOrderWithNothingBetween) {
  const std::string gold = Lan::t(1014), silver = Lan::t(1018);
  EXPECT_EQ(ActivityRules::getCostMsg(json(R"({"cost_gold": 50, "cost_matter_id": 50002, "cost_matter_num": 2})")),
            "50" + gold + RTools::textAddColor("Ginseng Soup", RTools::getHTMLColor(3)) + "x2");
  EXPECT_EQ(ActivityRules::getCostMsg(json(R"({"cost_silver": 300, "cost_gold": 5, "cost_credit": 0})")),
            "5" + gold + "300" + silver);
  EXPECT_EQ(ActivityRules::getCostMsg(json(R"({"cost_matter_id": 999999, "cost_matter_num": 2})")), "")
      << "an item the tables lack is left out";
  EXPECT_EQ(ActivityRules::getCostMsg(Value()), "");
}

// Rows count from 0. Rows 0 and 2 lie in the first three and stay at -240; row 4 has one full
// group before it, which adds 380 and gives -620.
TEST(ActivityRules, TheFirstClaimableRewardScrollsAPageForEachThreeRowsBeforeIt) {
  EXPECT_EQ(ActivityRules::scrollTo(0, 240), -240);
  EXPECT_EQ(ActivityRules::scrollTo(2, 240), -240);
  EXPECT_EQ(ActivityRules::scrollTo(4, 240), -620);
  EXPECT_TRUE(ActivityRules::linkEnabled(4)) << "the top-up offers are always there";
  EXPECT_FALSE(ActivityRules::linkEnabled(7));
  EXPECT_STREQ(ActivityRules::linkKey(1), "forge");
  // Link 4 has no key of its own, though it is enabled.
  EXPECT_STREQ(ActivityRules::linkKey(4), "");
}

TEST(ActivityRecordsTest, StatesAndLayoutsComeFromTheReplyAndMissingKeysKeepTheirDefaults) {
  const InfoActivity event(json(R"({"serial_num": 7, "desc": "{user|Pine|3} won", "reward_list": [
      {"id": 1, "get_reward": 0, "drop": {"drop": [{"type": "user", "id": 1, "num": 5}]}},
      {"id": 2},
      {"id": 3, "get_reward": 2, "is_special": 1, "special_content": {"cost_gold": 9}}]})"));
  ASSERT_EQ(event.rewardList.size(), 3u);
  EXPECT_EQ(event.rewardList[0].dropArray.size(), 1u);
  // A reward without get_reward reads -1, which keeps it apart from the 0 that the first row
  // really sends.
  EXPECT_EQ(event.rewardList[1].get_reward, -1);
  EXPECT_TRUE(event.rewardList[2].is_special);
  EXPECT_EQ(event.firstClaimable(), 2);
  // The name inside the braces must survive when the description's markup is turned into text.
  EXPECT_NE(event.desc.find("Pine"), std::string::npos);
  // A null reply gives an event with no rewards, so a caller may go through the list without a
  // check.
  EXPECT_EQ(InfoActivity(Value()).rewardList.size(), 0u);
  EXPECT_EQ(InfoActivityList(json(R"({"list": [{"serial_num": 1, "hot": 1}]})")).list.front().hot, 1);
}

// The advertisement is a single instance that outlives a test, and the callback holds this
// fixture's pointer. The listener is therefore disposed in TearDown, or a later COMPLETE would
// reach a fixture that is gone.
class ActivityAdImageTest : public SampleWorldTest {
 protected:
  int completions = 0;
  Ref<Object> listener = make<Object>();
  void SetUp() override {
    listener->listen(ActivityAdImage::getInstance(), ActivityAdImage::COMPLETE, [this] { ++completions; });
  }
  void TearDown() override { listener->dispose(); }
};

// The count is read straight after start with no wait, so the event must come within the call. The
// absent folder shows that the packaged picture is not copied to storage.
TEST_F(ActivityAdImageTest, NoAddressServesThePackagedPictureAndTouchesNoFile) {
  ActivityAdImage& ad = ActivityAdImage::getInstance();
  ad.start("");
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(ad.type, ActivityAdImage::Kind::Packaged);
  EXPECT_EQ(ad.url, ActivityAdImage::kDefault);
  EXPECT_FALSE(Files::exists(ActivityAdImage::folder()));
}

// A stored picture is a pair of files, the image and the address it came from. Both are written
// before start, and the same address is then asked for, so the match alone decides that nothing is
// loaded.
TEST_F(ActivityAdImageTest, TheStoredPictureIsServedAtOnceOnlyWhileItsAddressMatches) {
  ASSERT_TRUE(Files::makeFolder(ActivityAdImage::folder()));
  ASSERT_TRUE(Files::write(ActivityAdImage::imagePath(), make<BitmapData>(4, 4, false, 0xFF336699)->encodeJpeg()));
  ASSERT_TRUE(Files::writeText(ActivityAdImage::addressPath(), "http://127.0.0.1:1/a.jpg"));
  ActivityAdImage& ad = ActivityAdImage::getInstance();
  ad.start("http://127.0.0.1:1/a.jpg");
  EXPECT_EQ(completions, 1) << "no download";
  EXPECT_EQ(ad.type, ActivityAdImage::Kind::Stored);
  EXPECT_EQ(ad.imgFile, ActivityAdImage::imagePath());

  // An address file without its picture counts as nothing stored.
  Files::remove(ActivityAdImage::imagePath());
  // The address still matches but its picture is gone, so the stored copy cannot be used. The
  // count stays at 1 because the download has not ended when start returns.
  ad.start("http://127.0.0.1:1/a.jpg");
  EXPECT_EQ(completions, 1) << "a download is under way";
}

}  // namespace

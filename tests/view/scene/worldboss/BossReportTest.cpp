/*
 * Pins the boss report's note, its row order and its silver payout. The first two tests call
 * static functions on parsed JSON; the last one opens the report on the toolkit stage and drives
 * it by script. That test reads the player's silver from the shared UserDataManager across three
 * openings, so their order decides the sums.
 */
#include "core/Lan.h"
#include "model/UserDataManager.h"
#include "platform/data/Json.h"
#include "support/ToolkitTest.h"
#include "view/scene/worldboss/report/BossReport.h"
#include "view/scene/worldboss/report/BossReportData.h"

namespace {

using BossReportTest = ToolkitTest;

Value parse(const std::string& json) { return *Json::parse(json); }

constexpr char kRow[] = R"({"uid": 7, "zm_name": "Iron Crane", "level": 92, "dmg": 1234567})";

TEST(BossReportNote, FollowsTheLastKillTheFormAndTheFinalBlow) {
  // 3725 seconds is 1 h 2 min 5 s, hence "01:02:05" in the notes below. 2500000 is shortened to
  // "2.5M", while 800 stays in full.
  const std::string last =
      R"("last_kill": {"day_date": 3725, "attack_num": 12, "damage_num": 2500000, "silver_num": 800})";
  const std::string blow = std::string(R"("final_blow": )") + kRow;
  // The time appears only with a final blow. Without one, the last event falls back to 42013 and
  // this event to 42019, which has attacks, damage and silver.
  struct Case {
    std::string json;
    int form;
    std::string note;
  } cases[] = {
      {"{}", BossReport::kLastEvent, Lan::t(42013)},
      {"{}", BossReport::kThisEvent, Lan::t(42013)},
      {"{" + last + "}", BossReport::kLastEvent, Lan::t(42013)},
      {"{" + last + "," + blow + "}", BossReport::kLastEvent, Lan::t(42002, "01:02:05")},
      {"{" + last + "," + blow + "}", BossReport::kThisEvent, Lan::t(42003, "01:02:05", 12, "2.5M", "800")},
      {"{" + last + "}", BossReport::kThisEvent, Lan::t(42019, 12, "2.5M", "800")},
  };
  for (const auto& [json, form, note] : cases)
    EXPECT_EQ(BossReport::noteOf(BossReportData(parse(json)), form), note) << json;
}

// The slot follows the number of records: 0 + 1 = 1 and 2 + 1 = 3, so the place before it stays
// reserved even when the data has no first blood.
TEST(BossReportNote, TheFinalBlowKeepsItsSlotWithoutAFirstBlood) {
  const BossReportData none(parse(std::string(R"({"final_blow": )") + kRow + "}"));
  EXPECT_EQ(BossReport::finalBlowSlot(none), 1);
  const BossReportData two(parse(std::string(R"({"record": [)") + kRow + "," + kRow + "]}"));
  EXPECT_EQ(BossReport::firstBloodSlot(two), 2);
  EXPECT_EQ(BossReport::finalBlowSlot(two), 3);
}

// The payout is silver_num, added on opening this event's form: 1000 + 250 = 1250. The last
// event's form adds nothing, and opening the same data again gives 1500.
TEST_F(BossReportTest, ThisEventsReportPaysItsSilverEachTimeItIsBuilt) {
  auto& player = UserDataManager::getInstance();
  player.updateSingle(UserDataManager::TYPE_SILVER, 1000);
  const Value report =
      parse(std::string(R"({"record": [)") + kRow +
            R"(], "last_kill": {"day_date": 60, "attack_num": 3, "damage_num": 900, "silver_num": 250}})");
  BossReport::open(report, BossReport::kThisEvent);
  run("wait 1s\nsee image:本次战况标题\nsee \"1.23M\"\nsee image:num_1\nsee text:42019\ntap "
      "image:btn_alert_close\nwait "
      "1s");
  EXPECT_EQ(player.getSingle(UserDataManager::TYPE_SILVER), 1250);
  BossReport::open(report, BossReport::kLastEvent);
  run("wait 1s\nsee image:上次战况标题\nsee text:42013\ntap image:btn_alert_close\nwait 1s");
  EXPECT_EQ(player.getSingle(UserDataManager::TYPE_SILVER), 1250);
  BossReport::open(report, BossReport::kThisEvent);
  run("wait 1s\nsee image:本次战况标题");
  EXPECT_EQ(player.getSingle(UserDataManager::TYPE_SILVER), 1500);
}

}  // namespace

/*
 * Opens the escort log on hand-written answers and checks what it shows and what closes it. Each
 * test passes JSON straight to YunBiaoLog::open, then drives the toolkit with text steps.
 */
#include "platform/data/Json.h"
#include "support/ToolkitTest.h"
#include "view/scene/biaoju/YunBiaoLog.h"

namespace {

using EscortLogTest = ToolkitTest;

// One record in each list, so two of the four cards shown are fillers without a record.
constexpr char kOneOfEach[] = R"({"biaoju": {"silver": 2500000, "credit": 40, "start_time": "08:15"},
    "biaoju_log": {"zd": [{"uid": 5, "name": "Pale Crane", "level": 90, "icon_id": 39001, "silver": 900, "credit": 3,
                           "pk_id": 71, "colors": 3}],
                   "bd": [{"uid": 6, "name": "Black Kite", "level": 95, "icon_id": 39002, "silver": 1200, "credit": 5,
                           "pk_id": 72, "colors": 4}]}})";

TEST_F(EscortLogTest, GainsComeFirstAndTheRowIsFilledUpToFourCards) {
  YunBiaoLog::open(*Json::parse(kOneOfEach));
  // Card indices start at 0: [3] is the fourth card, and [4] must not exist.
  run("wait 1s\nsee \"Pale Crane\"\nsee \"Black Kite\"\nsee \"2.5M\"\nsee \"08:15\"\nsee class:ItemLog[3]\n"
      "see-no class:ItemLog[4]\nsee text:13045\nshot escort-log.png");
  // Each card adds 220 and the last has no gap of 10 after it: 4 * 220 - 10 = 870.
  EXPECT_EQ(YunBiaoLog::rowWidth(4), 870);
  EXPECT_EQ(YunBiaoLog::rowWidth(6), 1310);
}

TEST_F(EscortLogTest, EmptyListsShowThePictureAndAMissingLogShowsNothing) {
  // Each log is closed before the next one opens, otherwise the "see-no" steps would look at the
  // old one too.
  YunBiaoLog::open(*Json::parse(R"({"biaoju_log": {"zd": [], "bd": []}})"));
  run("wait 1s\nsee image:log/img_none\nsee-no class:ItemLog\ntap image:btn_alert_close\nwait 1s");
  YunBiaoLog::open(*Json::parse(R"({"biaoju": {"silver": 5}})"));
  run("wait 1s\nsee-no image:log/img_none\nsee-no class:ItemLog\ntap image:btn_alert_close\nwait 1s");
  YunBiaoLog::open();
  run("wait 1s\nsee class:YunBiaoLog\nsee-no class:ItemLog");
}

TEST_F(EscortLogTest, ADragAlongTheRowReplaysNothingButATapClosesTheLog) {
  YunBiaoLog::open(*Json::parse(kOneOfEach));
  // Neither the drag nor a tap on filler card [3] may close the log; only the tap on a card with a
  // record does.
  run("wait 1s\ndrag \"Pale Crane\" 500,300\nwait 500ms\nsee class:YunBiaoLog\ntap class:ItemLog[3]\nwait 500ms\n"
      "see class:YunBiaoLog\ntap \"Black Kite\"\nwait 1s\nsee-no class:YunBiaoLog");
}

}  // namespace

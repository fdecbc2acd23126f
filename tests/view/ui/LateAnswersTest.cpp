// Answers that come after their screen has closed, or has closed and opened anew, while a dialog of it fades out or
// before the new opening is built: they must draw nothing from what the screen has let go, such as its sheet.
#include <gtest/gtest.h>

#include "drive/Trouble.h"

namespace {

struct LateAnswer {
  const char* request;
  std::vector<std::string> steps;
};

// One process for each, for a journey leaves its single instances to the next.
class LateAnswers : public testing::TestWithParam<LateAnswer> {};

TEST_P(LateAnswers, AnAnswerAfterTheScreenHasClosedCostsNothing) {
  for (const char* kind : {"closed", "reopened"}) {
    EXPECT_EQ(drive::runInTrouble(GetParam().steps, GetParam().request, kind), 0) << kind;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, LateAnswers,
    testing::Values(
        LateAnswer{
            "AllianceBattleService.getApplyInfo",
            {"start", "answer AllianceBattleService.inAllianceBattle {\"result\": 0, \"content\": {\"state\": 0}}",
             "open allianceBattle_bidding", "wait 2s", "tap image:btn_npc_rank_", "wait 2s"}},
        LateAnswer{"DailyActivityService.shareWeibo",
                   {"start", "open ui_daily_task", "wait 3s", "tap image:去江湖传音1", "wait 2s"}},
        LateAnswer{"LadderService.heroes",
                   {"start", "open huashantop", "wait 4s", "tap image:main/btn_hero", "wait 2s"}},
        LateAnswer{"LadderService.showRankAward",
                   {"start", "open huashantop", "wait 4s", "tap image:main/btn_get", "wait 2s"}},
        LateAnswer{"MonthCardService.getAward",
                   {"start", "tap image:活动1", "wait 1s", "tap image:yueka_1", "wait 2s", "tap image:今日可领取01",
                    "wait 1s", "tap image:激活月卡01", "wait 1s"}},
        LateAnswer{"ServerGoldCostService.inAllRank",
                   {"start", "tap image:活动1", "wait 1s", "tap image:消费排行icon0", "wait 3s", "tap image:武林同庆0",
                    "wait 2s"}},
        LateAnswer{"ShediaoService.hunt",
                   {"start", "tap image:活动1", "wait 300ms", "tap image:btn_archery1", "wait 3s", "tap 480,150",
                    "tap 700,150", "wait 2s"}},
        LateAnswer{"TuzhiService.getTuzhiList", {"start", "open yunyou", "wait 3s", "tap image:云游残片0", "wait 2s"}},
        LateAnswer{"LadderService.topNews",
                   {"start", "open huashantop", "wait 4s", "tap image:main/btn_top", "wait 2s"}}));

}  // namespace

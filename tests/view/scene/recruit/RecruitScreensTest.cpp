#include <gtest/gtest.h>

#include "drive/Journey.h"
#include "platform/data/Json.h"
#include "view/scene/recruit/NowRecruitScene.h"
#include "view/scene/recruit/Recruit.h"

namespace {

TEST(RecruitScreens, TheCardShowsANewDiscipleUnderAPlainName) {
  drive::Journey journey;
  journey.run("start");
  make<Recruit>(*Json::parse(
      R"({"name": "<b>Lan", "colors": 5, "icon_id": "1015", "dizi_buff": [201, 999, 204], "special_buff_id": 107})"));
  journey.run(R"(wait 2s
    see "<b>Lan"
    see "Full Bloom"
    see "Mirror Heart"
    shot recruit-card.png
    tap image:btn_alert_close
    wait 1s
    see-no class:Recruit)");
}

TEST(RecruitScreens, APrivilegeCountsAsSoonAsItIsBought) {
  drive::Journey journey;
  journey.run(R"(state {"hall": {"privileges": 0}})"
              "\nstart");
  NowRecruitScene::getInstance().openTequan(true, NowRecruitScene::kContinuousPrivilege);
  journey.run("open recruit\nwait 3s\nsee class:TequanIcon");
  NowRecruitScene::getInstance().openTequan(true, NowRecruitScene::kContinuousPrivilege);
  journey.run(R"(tap image:main/btn_continue
    wait 1s
    tap image:btn_ok_up
    sent RecruitService.shuajiang [$uid, 3, 1])");
}

}  // namespace

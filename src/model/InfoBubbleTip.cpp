/*
 * Turns the server's tips into the counters and flags that the bubbles and buttons read. `update`
 * first copies the server's figures, then overrides those whose place is open at the moment,
 * judged by the shared scene, UI and panel keys. Those keys must therefore be current before it is
 * called.
 */
#include "model/InfoBubbleTip.h"

#include <utility>

#include "core/FeatureKeys.h"
#include "core/rtools/Values.h"
#include "model/tb/Columns.h"

namespace {

bool inCelebrityHouse() { return InfoBubbleTip::sceneType == FeatureKeys::CELEBRITY_HOUSE; }

}  // namespace

void InfoBubbleTip::update(const Value& tips) {
  if (!RTools::IsNotNull(tips)) return;
  // Without "num" the counters keep their earlier values.
  if (!tips["num"].isNull()) updateCounters(tips["num"]);
  // Anything but a list empties `hcList`, and `hecheng` follows it to 0, so the two stay in step.
  hcList = tips["hecheng"].isList() ? tips["hecheng"].toInts() : std::vector<int>();
  hecheng = static_cast<int>(hcList.size());

  // clang-format off
  copyColumns(tips, CopyRule::Direct, {
      {"jiaoliu_end", jiaoliu_end}, {"activity_receive", activity_receive},
      {"new_year_activity", new_year_activity}, {"new_year_free_num", new_year_free_num},
      {"roulette_open", roulette_open}, {"roulette_end_time", roulette_end_time},
      {"one_key_zhixian", one_key_zhixian}, {"wenda", wenda}, {"shediao_status", archeryStatus},
      {"flower_status", sendFlowers}, {"flower_liuguang", flower_liuguang}, {"is_give_flower", is_give_flower},
      {"baozi_status", baozi_status}, {"kill_status", kill_status}, {"achieve_award", achieve_award},
      {"month_card_tips", month_card_tips}, {"lucky_status", lucky_status}, {"lucky_num", lucky_num},
      {"lucky_liuguang", lucky_liuguang}, {"server_pk_open", server_pk_open}, {"server_pk_light", server_pk_light},
      {"server_gold_cost", server_gold_cost}, {"qixi_open", qixi_open}, {"qixi_light", qixi_light},
      {"qixi_type", qixi_type}, {"daily_task_num", dailyTaskNum}, {"christmas_open", christmas_open},
      {"christmas_light", christmas_light}, {"mystic_trader_light", mystic_trader_light},
      {"shakeflag_open", shakeflag_open}, {"shakeflag_light", shakeflag_light}});
  // clang-format on

  if (inCelebrityHouse()) jiaoliu_end = 0;
  // The overrides have to follow the copy above, which would otherwise write the server's figure
  // back.
  if (sceneType == FeatureKeys::BANGER) new_year_free_num = 0;
  if (panelType == FeatureKeys::ACTIVITY_PANEL) {
    activity_receive = 0;
  } else if (!std::exchange(activityAnnounced_, true)) {
    // `exchange` returns the old flag: false on the first pass, which lights the button, and true
    // afterwards, which leaves the server's value. With the panel open this branch is not reached,
    // so the one glow is not used up.
    activity_receive = 1;  // The events button glows once after every login.
  }
}

void InfoBubbleTip::updateCounters(const Value& num) {
  // With 3 exchanges reported, `jiaoliu_num` becomes 3 elsewhere and 0 inside the celebrity house.
  const auto count = [&num](const char* key, bool isOpen) { return isOpen ? 0 : num[key].toInt(); };
  no_invited_teacher = count("no_invited_teacher", inCelebrityHouse());
  jiaoliu_num = count("jiaoliu_num", inCelebrityHouse());
  free_yunyou = count("free_yunyou", uiType == FeatureKeys::YUNYOU);
  champion_num = count("champion_num", uiType == FeatureKeys::ARENA);
  inn_npc_num = count("inn_npc_num", sceneType == FeatureKeys::NEWHOTEL);
  zhixian_num = count("zhixian_num", sceneType == FeatureKeys::FEEDER || sceneType == FeatureKeys::FEEDER_MAP);
  cjg_num = count("book_num", sceneType == FeatureKeys::LIBRARY);
  wsg_remain_num = count("pet_find_num", sceneType == FeatureKeys::ANIMALVALLEY);
}

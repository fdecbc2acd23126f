/*
 * Turns the server's disciple object into the fields that screens read, and merges later, possibly
 * partial, answers into the same object. update() stores the plain columns first, since the
 * highest mind-state is looked up from the quality, then hands growth and combination conditions
 * to steps of their own. xinjinUpdate() also works alone, and setEquipMatch() changes match flags
 * without waiting for an answer.
 */
#include "model/disciple/InfoDiziNpc.h"

#include <algorithm>

#include "core/rtools/Values.h"
#include "model/rtools/Power.h"
#include "model/tb/IconPath.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/skill/XinjinTb.h"

namespace {

// The table is keyed by the quality that a state needs, so the highest row for a quality is its
// limit. Gold shares the limit of the quality below it: 7 asks for the rows of 6. A quality of 0
// or less skips the query and gives 1.
int highestMindState(int quality) {
  if (quality <= 0) return 1;
  const int listedQuality = quality == InfoDiziNpc::kGoldQuality ? quality - 1 : quality;
  const Value row = TbResourceManager::getFirstRow(
      "SELECT xinjing_level FROM t_system_xinfa_xinjing WHERE need_color = ? ORDER BY xinjing_level DESC LIMIT 1",
      {listedQuality});
  return row["xinjing_level"].toInt(1);
}

}  // namespace

void InfoGrowRateStatus::update(const Value& data) {
  copyColumns(data, CopyRule::SameNamed,
              {{"pro_cost", pro_cost},
               {"pro_cost_gold", pro_cost_gold},
               {"pro_update", pro_update},
               {"max", max},
               {"res_type", res_type}});
}

// The two lists pair by index: `id` "11,12" with `is_match` "1,0" means that 11 is met and 12 is
// not.
InfoDiziMatch::InfoDiziMatch(const Value& data)
    : idList(splitInts(data["id"].toString(), ",")),
      is_matchList(splitInts(data["is_match"].toString(), ",")),
      type(data["type"].toInt()),
      buff_id(data["buff_id"].toInt()) {}

void InfoDiziNpc::update(const Value& data) {
  if (!RTools::IsNotNull(data)) return;
  // A field whose key is missing keeps its value, so that a partial object erases nothing.
  copyColumns(data, CopyRule::Present,
              {{"id", npcID},
               {"location_value", location_value},
               {"system_npc_id", systemNpcID},
               {"user_npc_name", npcName},
               {"level", level},
               {"exp", exp},
               {"tired", tired},
               {"tired_max", maxTired},
               {"type", type},
               {"colors", colors},
               {"special_status", specialStatus},
               {"hp", hp},
               {"attack", attack},
               {"defense", defense},
               {"shenfa", shenfa},
               {"bone", bone},
               {"in_force", inForce},
               {"icon_id", iconID},
               {"skill_way", skillWay},
               {"special_buff_id", special_buff_id},
               {"has_zhuangbei", has_zhuangbei},
               {"has_skill", has_skill},
               {"has_xinfa", has_xinfa},
               {"alliance_attr", alliance_attr}});
  // An answer with 0 or no place leaves `position` as it was, so this line never takes a disciple
  // out of the line-up.
  if (const int place = data["position"].toInt()) position = place;
  copyColumns(data["smart"], CopyRule::Present, {{"used", smart}, {"max", maxSmart}});
  copyColumns(data["skill_way_all"], CopyRule::Present, {{"b", skillBing}, {"n", skillNei}, {"w", skillWai}});
  updateGrowth(data);
  updateMatch(data);

  xinjinMaxLevel = highestMindState(colors);
  if (const Value& state = data["xinjing"]; RTools::IsNotNull(state)) {
    xinjinUpdate(state["xinjing_level"].toInt(), state["xinjing_exp"].toInt());
  }
  copyColumns(data["xinfa"], CopyRule::Present, {{"max_xinfa", xinfa_max}, {"valid_xinfa", xinfa_valid}});
}

void InfoDiziNpc::updateGrowth(const Value& data) {
  copyColumns(data, CopyRule::Present, {{"rate", rate}, {"pro_rate", proRate}});
  if (data.has("grow_rate_info")) {
    if (!infoGrowRateStatus) infoGrowRateStatus.emplace();
    infoGrowRateStatus->update(data["grow_rate_info"]);
  }
  // Runs after the status was read, so that costs sent along with the top rate are dropped too; an
  // answer without `rate` is judged by the stored one.
  if (rate == kTopRate) infoGrowRateStatus.reset();
  if (const auto needs = data["grow_rate_list"].toString(); !needs.empty()) growRateListArray = splitInts(needs, "|");
}

void InfoDiziNpc::updateMatch(const Value& data) {
  if (data.has("dizi_buff")) dizi_buff = data["dizi_buff"].toInts();
  const std::pair<const char*, Matches&> lists[] = {
      {"match_dizi", match_dizi},         {"match_skill", match_skill},       {"match_zhuangbei", match_equip},
      {"match_attr", match_attr},         {"match_pet", match_pet},           {"match_rate", match_rate},
      {"match_xilian_1", match_xilian_1}, {"match_xilian_2", match_xilian_2}, {"match_pet_2", match_pet_2}};
  // A list replaces the old conditions whole; any other value, such as a missing key, keeps them.
  for (const auto& [key, matches] : lists) {
    if (const Value& list = data[key]; list.isList()) matches = Matches(list.begin(), list.end());
  }
}

void InfoDiziNpc::xinjinUpdate(int stateLevel, int stateExp) {
  xinjing_level = stateLevel;
  xinjing_exp = stateExp;
  // Fetches two rows at once, the state reached and the one after it. With rows 1 to 10, level 4
  // gives 4 and 5, while level 10 gives only its own and leaves `xinjinNextTb` as it was.
  const auto states = queryTb<XinjinTb>(
      "SELECT * FROM t_system_xinfa_xinjing WHERE xinjing_level >= ? ORDER BY xinjing_level LIMIT 2", {stateLevel});
  if (!states.empty()) xinjinTb = states[0];
  if (states.size() > 1) xinjinNextTb = states[1];
}

std::string InfoDiziNpc::getIconURL() const { return headIconPath(iconID); }

std::string InfoDiziNpc::getBustsURL() const { return bustPath(iconID); }

int InfoDiziNpc::zhanli() const { return RTools::getZhanliAttr(attack, defense, hp, bone, shenfa, inForce); }

void InfoDiziNpc::setEquipMatch(int systemID, bool isMatch) {
  for (InfoDiziMatch& match : match_equip) {
    for (std::size_t i = 0; i < match.idList.size(); ++i) {
      if (match.idList[i] != systemID) continue;
      // The flag list may be shorter than the id list. One flag for three ids, with the third
      // matched, grows it to 3 entries, the second being 0; a longer list is never cut.
      match.is_matchList.resize(std::max(match.is_matchList.size(), i + 1));
      match.is_matchList[i] = isMatch;
    }
  }
}

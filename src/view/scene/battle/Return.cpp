/*
 * Maps a battle type to the screens to open afterwards, and opens them in list order. A base scene
 * comes before the panel on it: `arena` opens the home city first, then the arena. Where a screen
 * takes data, the entry passes on the start data or single fields of it under that screen's own
 * keys, and some entries add whether the battle was won.
 */
#include "view/scene/battle/Return.h"

#include <map>

#include "core/FeatureKeys.h"
#include "core/scene/Screens.h"
#include "model/battle/InfoPKBattleData.h"

std::vector<Opening> wayBack(const std::string& battleType, const Value& start, bool isWin) {
  using Key = FeatureKeys;
  const Opening city{Key::MAIN};
  const Value withOutcome = Value(start).set("isWin", isWin);
  const Opening tournament{Key::SCENE_FWQ_WAR, Value::object({{"type", battleType}, {"data", start}})};

  // The whole table is built on each call, so fields such as `nextid` or `group` are read from the
  // start data whatever the type; they matter only in the entry that is chosen.
  const std::map<std::string, std::vector<Opening>> ways = {
      {"chuangDang", {city, {Key::CHUANGDANG, Value::object({{"data", start}})}}},
      {"story", {{Key::MAINLINE}}},
      {"storyMain", {{Key::MAIN, Value::object({{"storyId", start["nextid"]}})}}},
      {"arena", {city, {Key::ARENA}}},
      {"rank", {city, {Key::RANK}}},
      {"myFriends", {city, {Key::MY_FRIENDS}}},
      {"feederMap", {{Key::FEEDER_MAP}}},
      {"huashanLJ",
       {{Key::HUASHANLJ,
         Value::object({{"id", start["group"]}, {"y", start["listY"]}, {"battleData", start["battleData"]}})}}},
      {"huashantop", {{Key::HUASHANTOP}}},
      {"newHotel", {{Key::NEWHOTEL, withOutcome}}},
      {"yunbiao", {{Key::YUNBIAO, Value::object({{"page", start["page"]}})}}},
      {"yunbiao_scene", {{Key::YUNBIAO}}},
      {"allianceBattle", {{Key::ALLIANCE_BATTLE, Value::object({{"data", start}})}}},
      {"PetDiscoveryPK",
       {{Key::DISCOVERY, Value::object({{"sceneData", start["sceneData"]}, {"battleData", withOutcome}})}}},
      {"tower", {{Key::PAGODA, Value::object({{"data", start}, {"isWin", isWin}})}}},
      {"worldbossScene", {{Key::WORLDBOSS, Value::object({{"params", start}})}}},
      {"xiangyangkill", {{Key::XIANGYANGKILL}}},
      {"Audition", {tournament}},
      {"Finals", {tournament}},
      {"team_instance", {{Key::SCENE_TEAMINSTANCE}}},
      {"RescueGrils", {{Key::SCENE_RECUEGIRLS}}},
  };
  const auto way = ways.find(battleType);
  // An unlisted type still yields one entry, so the list is never empty and the loop in `Return`
  // opens at least one screen.
  return way == ways.end() ? std::vector{city} : way->second;
}

void Return(const std::string& battleType, const Value& startData, const InfoPKBattleData& report) {
  for (const auto& [key, data] : wayBack(battleType, startData, report.result.isWin)) {
    Screens::open(key, data);
  }
}

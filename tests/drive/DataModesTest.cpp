// The stand-in's answers at their widest or emptied, and the pseudo-language's texts.
#include "drive/DataModes.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "drive/PseudoLanguage.h"
#include "platform/data/Json.h"

namespace {

Value parsed(const char* json) { return Json::parse(json).valueOr(); }

TEST(DataModes, WidestGivesNamesTheirLongestInTheAreasWidestLettersAndAmountsAndClocksTheirWidest) {
  const Value envelope = parsed(R"({"result": 0, "content": {
      "user_info": {"zm_name": "Grey Heron", "gold": "120", "level": 12},
      "pets": [{"pet_name": "Ember Fox", "icon_name": "fox", "last_time": 300, "end_time": 1767139200}],
      "icon": "btn_pk", "name": "Jade <i>Heron</i>", "zhanli": 0}})");
  const Value wide = drive::inMode(drive::DataMode::kWidest, "LoginService.login", envelope, 3);
  const Value& content = wide["content"];
  EXPECT_EQ(content["user_info"]["zm_name"].toString(), "WWWWWWWWWWWW");
  EXPECT_EQ(content["user_info"]["gold"], Value("999999"));
  EXPECT_EQ(content["user_info"]["level"].toInt(), 12);
  EXPECT_EQ(content["pets"][0]["pet_name"].toString(), std::string(20, 'W'));
  EXPECT_EQ(content["pets"][0]["icon_name"].toString(), "fox");
  EXPECT_EQ(content["pets"][0]["last_time"].toInt(), 86399);
  EXPECT_EQ(content["pets"][0]["end_time"].toInt(), 1767139200);  // A moment, not seconds left.
  EXPECT_EQ(content["name"].toString(), "Jade <i>Heron</i>");     // Markup is another case than a long name.
  EXPECT_EQ(content["zhanli"].toInt(), 0);
  EXPECT_EQ(wide["result"].toInt(), 0);
  // Elsewhere the widest letters are full-width ones, two units each.
  EXPECT_EQ(drive::widestName(12, 0), "ＷＷＷＷＷＷ");

  const Value empty = drive::inMode(drive::DataMode::kEmpty, "PetService.list", envelope, 3);
  EXPECT_TRUE(empty["content"]["pets"].isList());
  EXPECT_EQ(empty["content"]["pets"].size(), 0u);
  EXPECT_EQ(drive::inMode(drive::DataMode::kEmpty, "LoginService.login", envelope, 3), envelope);
}

TEST(DataModes, EmptyAndWidestKeepTheListsOfEveryFightsReportAsTheFightMadeThem) {
  // A side of three, as a line-up is: filled, each side would have ten times that.
  const Value report = parsed(R"({"result": 0, "content": {"load_data": {"npc_info": [
      {"id": 101, "system_npc_id": 8080001, "user_npc_name": "A", "order": 0, "position": 1},
      {"id": 102, "system_npc_id": 8080002, "user_npc_name": "B", "order": 0, "position": 2},
      {"id": 103, "system_npc_id": 8080003, "user_npc_name": "C", "order": 0, "position": 3},
      {"id": 1016, "system_npc_id": 1016, "user_npc_name": "D", "order": 1, "position": 1}]},
      "battle_data": [[[{"id": 101}, {"id": 1016}], {"order": 0, "skill": [{"id": 7}]}]]}})");
  for (const char* call : {"BattleReportService.getReport", "BattleReportService.getBjReport",
                           "ServerPkService.getReport", "WorldBossService.getReport", "XiangyangService.getReport"}) {
    EXPECT_EQ(drive::inMode(drive::DataMode::kEmpty, call, report, 3), report) << call;
    const Value wide = drive::inMode(drive::DataMode::kWidest, call, report, 0);
    EXPECT_EQ(wide["content"]["load_data"]["npc_info"].size(), 4u) << call;
    EXPECT_EQ(wide["content"]["load_data"]["npc_info"][0]["user_npc_name"].toString(), "ＷＷＷＷＷＷ") << call;
    EXPECT_EQ(wide["content"]["battle_data"], report["content"]["battle_data"]) << call;
  }
  EXPECT_EQ(
      drive::inMode(drive::DataMode::kEmpty, "ArenaService.reports", report, 3)["content"]["load_data"]["npc_info"]
          .size(),
      0u);
}

Value widest(const char* request, const char* content, const Value& args = Value::list(),
             drive::ListMemory* memory = nullptr) {
  const Value envelope = Value::object({{"result", 0}, {"content", parsed(content)}});
  return drive::inMode(drive::DataMode::kWidest, request, envelope, 3, args, memory)["content"];
}

TEST(DataModes, WidestFillsEachListThatGrowsWithTheWorldAsFarAsTheGameLetsIt) {
  struct Case {
    const char* request;
    const char* content;
    std::vector<const char*> list;  // The keys down to it; none for the content itself.
    size_t records;
  };
  const Case cases[] = {
      // People, messages, things of one's own and goods: thirty, nearly four windows of a list.
      {"RankingService.list",
       R"({"top": [{"uid": 7, "zm_name": "A", "rank": 1}, {"uid": 8, "zm_name": "B"}]})",
       {"top"},
       30},
      {"MsgService.list", R"({"list": [{"id": "4", "title": "Hi", "time": 1}]})", {"list"}, 30},
      {"BagService.items", R"([{"id": 3, "sys_matter_id": 1201, "own_num": 2}])", {}, 30},
      {"StoreService.itemList", R"([{"item_id": 1201, "price": 20}])", {}, 30},
      // Where the game says how many.
      {"TowerService.getTop30", R"([{"uid": 7, "username": "A", "level": 3}])", {}, 30},
      {"LadderService.ladderLogin",
       R"({"top10": [{"uid": 7, "rank": 1}], "report": [{"report_id": 1, "win": 1}]})",
       {"top10"},
       10},
      {"ChampionService.championLogin",
       R"({"opponents": [{"match_uid": 5, "zm_name": "A"}],
          "top12": {"1": [{"uid": 7, "name": "A", "rank": 1}], "2": [{"uid": 8, "name": "B", "rank": 1}]}})",
       {"opponents"},
       3},
      {"ChampionService.championLogin",
       R"({"top12": {"1": [{"uid": 7, "name": "A", "rank": 1}]}})",
       {"top12", "1"},
       12},
      {"LianGongService.showOtherPlayerInfo", R"({"npc": [{"id": 303021, "system_npc_id": 1018}]})", {"npc"}, 3},
      {"ShippingService.showDrunkery",
       R"({"result": {"abroad_goods": [{"city_id": 2, "goods_id": 4, "price": 9}]}})",
       {"result", "abroad_goods"},
       6},
      // The rows that the tables fix: a chest's drops, a chapter's stages; and the lists of the login.
      {"AwardService.receive", R"({"award": [{"id": 12, "num": 5, "type": "user"}]})", {"award"}, 1},
      {"AchieveService.getInfo", R"({"info": [{"achieve_id": 1101, "rank": 0}, {"achieve_id": 1102}]})", {"info"}, 2},
      {"StoryService.getNewStory", R"({"guanqia": [{"guanqia": 1}, {"guanqia": 2}]})", {"guanqia"}, 2},
      {"LoginService.login", R"({"friends": [{"uid": 7, "zm_name": "A"}]})", {"friends"}, 1},
      {"BattleReportService.getReport", R"({"npcs": [{"uid": 7, "zm_name": "A"}]})", {"npcs"}, 1},
  };
  for (const Case& each : cases) {
    const Value content = widest(each.request, each.content);
    Value list = content;
    for (const char* key : each.list) list = list[key];
    EXPECT_EQ(list.size(), each.records) << each.request << " " << each.content;
  }
  // A list that holds more already stays as it is.
  Value::List many;
  for (int i = 1; i <= 31; ++i) many.push_back(Value::object({{"id", i}, {"item_id", 5}}));
  const Value envelope = Value::object({{"result", 0}, {"content", Value::list(many)}});
  EXPECT_EQ(drive::inMode(drive::DataMode::kWidest, "BagService.items", envelope, 3), envelope);
}

TEST(DataModes, WidestCopiesGetTheirOwnIdsAndPlacesButKeepTheRowsOfTheTablesTheyNameAndTheirOwnLists) {
  const Value top = widest("RankingService.list", R"({"top": [
      {"uid": 10001, "zm_name": "A", "rank": 1, "pet_id": 31, "drop_info": [{"id": 1, "num": 1, "type": "user"}]},
      {"uid": "10002", "zm_name": "B", "rank": 2, "pet_id": 32, "drop_info": []}]})")["top"];
  std::set<std::string> uids;
  for (int i = 0; i < 30; ++i) {
    const Value& row = top[i];
    uids.insert(row["uid"].toString());
    EXPECT_EQ(row["rank"].toInt(), i + 1);
    EXPECT_EQ(row["pet_id"].toInt(), 31 + i % 2);
    EXPECT_EQ(row["drop_info"].size(), i % 2 ? 0u : 1u);  // A record's own list is as the record has it.
    EXPECT_EQ(row["zm_name"].toString(), "WWWWWWWWWWWW");
  }
  EXPECT_EQ(uids.size(), 30u);
  EXPECT_EQ(top[0]["uid"].toInt(), 10001);
  EXPECT_TRUE(top[3]["uid"].isString());  // Written as the original was.

  // A place that holds nobody stays where it is, and no copy is made of it.
  const Value places =
      widest("ServerGoldCostService.inTotalRank", R"({"top": [{}, {"rank": 1, "name": "A"}, [], null]})");
  ASSERT_EQ(places["top"].size(), 30u);
  EXPECT_TRUE(places["top"][0].empty() && places["top"][2].isList() && places["top"][3].isNull());
  for (int i = 4; i < 30; ++i) EXPECT_EQ(places["top"][i]["rank"].toInt(), i + 1) << i;

  const Value mail = widest("MsgService.list", R"({"list": [{"id": "4", "from_uid": 9, "title": "Hi", "time": 1}]})");
  EXPECT_NE(mail["list"][1]["id"], mail["list"][0]["id"]);
  EXPECT_EQ(mail["list"][1]["from_uid"].toInt(), 9);  // The sender is the same somebody.
  const Value things = widest("BagService.items", R"([{"id": "ab", "sys_matter_id": 1201}])");
  EXPECT_EQ(things[1]["id"].toString(), "ab-1");
  EXPECT_EQ(things[1]["sys_matter_id"].toInt(), 1201);
}

TEST(DataModes, WidestFillsEveryPageOfAPagedListToTheMostAndCountsItSo) {
  drive::ListMemory memory;
  const char* first = R"({"friend_count": 2, "max_count": 50, "per_page_num": 4,
      "list": [{"uid": 7, "name": "A", "rank": 1}, {"uid": 8, "name": "B", "rank": 2}]})";
  const char* later = R"({"list": [], "friend_count": 2, "max_count": 50, "per_page_num": 4})";  // Counts after.
  const auto page = [&](const char* content, int number) {
    return widest("FriendService.myFriend", content, Value::list({10001, number}), &memory);
  };
  const Value one = page(first, 1);
  EXPECT_EQ(one["friend_count"].toInt(), 50);
  EXPECT_EQ(one["list"].size(), 4u);
  const Value two = page(later, 2);
  EXPECT_EQ(two["list"].size(), 4u);  // From the records that the first page held.
  EXPECT_EQ(two["friend_count"].toInt(), 50);
  EXPECT_EQ(two["list"][0]["rank"].toInt(), 5);
  std::set<int> uids;
  for (int number = 1; number <= 13; ++number) {
    for (const Value& friendOf : page(later, number)["list"]) uids.insert(friendOf["uid"].toInt());
  }
  EXPECT_EQ(uids.size(), 50u);  // Nobody twice over the pages.
  const Value last = page(later, 13);
  EXPECT_EQ(last["list"].size(), 2u);
  EXPECT_NE(last["list"][1]["uid"], one["list"][1]["uid"]);
  EXPECT_EQ(page(later, 14)["list"].size(), 0u);

  // Emptied, the list's count says so: five friends and none listed is no answer the server gives.
  const Value emptied = drive::inMode(drive::DataMode::kEmpty, "FriendService.myFriend",
                                      Value::object({{"result", 0}, {"content", parsed(first)}}), 3);
  EXPECT_EQ(emptied["content"]["list"].size(), 0u);
  EXPECT_EQ(emptied["content"]["friend_count"].toInt(), 0);
  EXPECT_EQ(emptied["content"]["max_count"].toInt(), 50);
}

TEST(PseudoLanguage, BracketsAccentsAndLengthensATextAndKeepsItsPlaceholdersAndMarkup) {
  EXPECT_EQ(drive::pseudoText("Dance"), "[Dáñçé ōn]");
  const std::string filled = drive::pseudoText("Buy <font color='#ffea00'>%1%</font>&amp;{go|&red}?");
  EXPECT_NE(filled.find("<font color='#ffea00'>%1%</font>&amp;"), std::string::npos) << filled;
  EXPECT_NE(filled.find("|&red}"), std::string::npos) << filled;
  EXPECT_TRUE(filled.starts_with("[Búý ")) << filled;
  // An icon's token stays, or the screen would draw no icon there; the words of a group with a bar do not.
  const std::string tokens = drive::pseudoText("Costs {silver} {xiahun_red}");
  EXPECT_TRUE(tokens.starts_with("[Çóštš {silver} {xiahun_red} ")) << tokens;
  EXPECT_NE(filled.find("{gó|&red}"), std::string::npos) << filled;
  EXPECT_EQ(drive::pseudoText(""), "[]");
}

// The data tables are not made over, so a message may name a balance in the words that its language text held: the
// ledger reads them back from the made-over name.
TEST(PseudoLanguage, GivesBackTheWordsThatATextWasMadeOf) {
  for (const char* source : {"Silver", "Steamed Bun", "Spend {gold} %1% <b>now</b> &amp; later", "Gold x10 + 2"}) {
    EXPECT_EQ(drive::sourceText(drive::pseudoText(source)), source);
  }
  // Nothing that the language tables were made into: plain words, a bracket of a player's name, a made-over text cut.
  for (const char* other : {"Silver", "[Silver]", "[Šílvér ō]", "[Šílvér ōnē", ""}) {
    EXPECT_EQ(drive::sourceText(other), "") << other;
  }
}

}  // namespace

// The far end of progress: a table of answers as the sample gives them and as a player who has done everything
// meets them.
TEST(DataModes, FullSetsEveryCountAtItsCapEveryThresholdPassedAndEveryCoolDownOver) {
  struct Case {
    const char* request;
    const char* in;
    const char* out;
  };
  const Case cases[] = {
      // The month signed to its last day, and the day's reward taken.
      {"MonthRewardService.show",
       R"({"info": {"days": 11, "can_receive": 1, "total_days": "11", "max_total": 28, "draw_point": 40,
                    "color": [60, 120, 200], "box_drop": [{"drop_id": 1, "can_point": 30, "can_get": 1},
                                                          {"drop_id": 2, "can_point": 60, "can_get": 0}]}})",
       R"({"info": {"days": 28, "can_receive": 0, "total_days": "28", "max_total": 28, "draw_point": 200,
                    "color": [60, 120, 200], "box_drop": [{"drop_id": 1, "can_point": 30, "can_get": 2},
                                                          {"drop_id": 2, "can_point": 60, "can_get": 2}]}})"},
      // The event's experience at the last of its thresholds.
      {"ShediaoService.getInfo",
       R"({"status": 1, "user_shediao_info": {"life_count": 6, "exp": 120}, "exp_upgrade_info": ["100:1.1", "1000:2.0"]})",
       R"({"status": 1, "user_shediao_info": {"life_count": 6, "exp": 1000}, "exp_upgrade_info": ["100:1.1", "1000:2.0"]})"},
      // Counts beside caps named after them, however the cap is named; the player first; the cool-downs and waits
      // over, but an offer's time left, which is no wait.
      {"SomeService.show",
       R"({"smart": {"used": 0, "max": 60}, "tired": 10, "tired_max": 100, "member_num": 17, "member_max": 20,
           "volume": "200", "max_volume": 240, "my_rank": 5, "cd_time": 300, "fight_cd": 20, "is_cd": 1, "cd_max": 90,
           "refresh_left_time": 1800, "last_time": 86000})",
       R"({"smart": {"used": 60, "max": 60}, "tired": 100, "tired_max": 100, "member_num": 20, "member_max": 20,
           "volume": "240", "max_volume": 240, "my_rank": 1, "cd_time": 0, "fight_cd": 0, "is_cd": 0, "cd_max": 90,
           "refresh_left_time": 0, "last_time": 86000})"},
      // What only looks so stays: a range of a least and a most, a level beside the highest, a count past its cap,
      // the first place already, a rate of a ranking's own players, an answer that holds no such field.
      {"SomeService.show",
       R"({"award": {"num": 1, "min_num": 1, "max_num": 2}, "level": 3, "max_level": 200, "num": 9, "num_max": 5,
           "my_rank": 1, "fish_rank": 980, "exp_upgrade_info": ["100:1.1"]})",
       R"({"award": {"num": 1, "min_num": 1, "max_num": 2}, "level": 3, "max_level": 200, "num": 9, "num_max": 5,
           "my_rank": 1, "fish_rank": 980, "exp_upgrade_info": ["100:1.1"]})"},
      {"ShediaoService.getInfo", R"({"status": 0, "exp_upgrade_info": []})",
       R"({"status": 0, "exp_upgrade_info": []})"},
      // Each of the day's tasks claimed, in a list or in an object keyed by numbers.
      {"DailyActivityService.inTask",
       R"({"info": {"1": {"task_id": 1, "task_para": 0, "status": -1}, "2": {"task_id": 2, "status": 0}}})",
       R"({"info": {"1": {"task_id": 1, "task_para": 0, "status": 1}, "2": {"task_id": 2, "status": 1}}})"},
      {"DailyActivityService.inTask", R"({"info": [{"task_id": 1, "status": -1}, []]})",
       R"({"info": [{"task_id": 1, "status": 1}, []]})"},
  };
  for (const Case& each : cases) {
    const Value envelope = Value::object({{"result", 0}, {"content", parsed(each.in)}});
    const Value full = drive::inMode(drive::DataMode::kFull, each.request, envelope, 3);
    EXPECT_EQ(full["content"], parsed(each.out)) << each.request << " " << each.in;
    EXPECT_EQ(full["result"].toInt(), 0);
  }
}

TEST(DataModes, FullFillsTheListsThatGrowAsTheWidestDoesAndLeavesNamesAndFightsAlone) {
  const char* top = R"({"list": [{"uid": 10002, "username": "Iron Crane", "rank": 1, "power": 412000}]})";
  const Value envelope = Value::object({{"result", 0}, {"content", parsed(top)}});
  const Value full = drive::inMode(drive::DataMode::kFull, "TowerService.getTop30", envelope, 3)["content"]["list"];
  ASSERT_EQ(full.size(), 30u);
  EXPECT_EQ(full[0]["username"].toString(), "Iron Crane");
  EXPECT_EQ(full[0]["power"].toInt(), 412000);
  EXPECT_EQ(full[29]["rank"].toInt(), 30);

  // The rescue's line-up of five places, filled with disciples of the player's own, none of them hired.
  const char* lineup = R"({"max_npc": 5, "npc_info": [{"owner_id": 10001, "uid": 10001, "user_npc_id": 504,
                                                      "system_npc_id": 1007, "pos_id": 2}]})";
  const Value fighters =
      drive::inMode(drive::DataMode::kFull, "GirlService.setFightInfo",
                    Value::object({{"result", 0}, {"content", parsed(lineup)}}), 3)["content"]["npc_info"];
  ASSERT_EQ(fighters.size(), 5u);
  std::set<int> own;
  for (const Value& fighter : fighters) {
    EXPECT_EQ(fighter["owner_id"], fighter["uid"]);
    own.insert(fighter["user_npc_id"].toInt());
  }
  EXPECT_EQ(own.size(), 5u);

  const Value report = Value::object(
      {{"result", 0}, {"content", parsed(R"({"npc_info": [{"id": 101, "hp": 10, "max_hp": 900, "cd_time": 3}]})")}});
  EXPECT_EQ(drive::inMode(drive::DataMode::kFull, "BattleReportService.getReport", report, 3), report);
  EXPECT_EQ(drive::dataModeOf("full"), drive::DataMode::kFull);
}

// What the stand-in grants lands where the client reads it, and the numbers that it moves by rules of its own.
#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <set>
#include <vector>

#include "model/rtools/Power.h"
#include "platform/data/Json.h"
#include "platform/data/Strings.h"
#include "standin/World.h"
#include "support/Paths.h"
#include "support/StandinTest.h"

namespace {

class StandinGrants : public testing::Test {
 protected:
  Value ask(const std::string& name, Value args, standin::Player& who) {
    return world.answer(name, std::move(args), who).value()["content"];
  }
  // The newcomer's request: his id, then these.
  Value ask(const std::string& name, const Value& args = Value::list()) {
    Value all = Value::list({newcomer.id()});
    for (const Value& arg : args) all.push(arg);
    return ask(name, all, newcomer);
  }
  int owned(const std::string& itemId) {
    int count = 0;
    for (const Value& stack : ask("PackageService.getPackageList")["other"]["all"]) {
      if (stack["sys_matter_id"].toString() == itemId) count += stack["own_num"].toInt();
    }
    return count;
  }
  Value gear(const std::string& itemId) {
    for (const Value& piece : ask("PackageService.getPackageList")["zhuangbei"]["zhuangbei"]) {
      if (piece["sys_matter_id"].toString() == itemId) return piece;
    }
    return {};
  }
  double power() { return ask("LianGongService.getPower")["total"].toNumber(); }
  // The report of a fight that the newcomer fought, as the fight's answer notes it.
  Value fight(int report) {
    newcomer.add(concat("fought.", report), 1);
    return ask("BattleReportService.getReport", Value::list({report}));
  }

  standin::World world{sourceFolder() + "/sample", "new", {}};
  standin::Player& newcomer = *world.findPlayer("new");
};

TEST_F(StandinGrants, AChapterAwardAndAFightsDropReachTheBag) {
  newcomer.set("login.story_status", json("{story_id: 1010170, chapter_id: 2}"));
  const double silver = newcomer.get("user_info.silver").toNumber();
  ASSERT_EQ(ask("StoryService.getChapterAward", Value::list({1}))["award"].size(), 3);
  EXPECT_EQ(newcomer.get("user_info.silver").toNumber(), silver + 5000);
  EXPECT_EQ(owned("50002"), 3);
  EXPECT_EQ(gear("10003")["attack"], Value(128)) << "the spear is a piece of gear, for the weapon list";
  EXPECT_EQ(gear("10003")["matter_type"], Value(1));
  EXPECT_EQ(ask("StoryService.getChapterAward", Value::list({1}))["award"].size(), 0) << "taken once";
  EXPECT_EQ(owned("50002"), 3);

  const int buns = owned("50001");
  for (int times = 0; times < 3; ++times) {
    const Value drops = fight(7103)["award"]["drop"];
    ASSERT_EQ(drops[0]["id"].toString(), "50001");
  }
  EXPECT_EQ(owned("50001"), buns + 3 * 2);

  // The first box of the wandering costs 500 and finds a silver pouch of 3000.
  newcomer.set("user_info.silver", 1000);
  ask("YunyouService.doYunyou", Value::list({1, 0}));
  EXPECT_EQ(newcomer.get("user_info.silver").toNumber(), 3500);
}

// The third chapter's fights leave shards of a blueprint, and the first of them starts its progress, once, so that the
// forge's synthesis lists it.
TEST_F(StandinGrants, ShardsFromTheStoryStartTheirBlueprint) {
  const auto blueprints = [this] { return ask("DuanzaoService.getTuZhiInfo"); };
  ASSERT_EQ(blueprints()["progress"].size(), 0);
  for (int stage : {7301, 7302}) fight(stage);
  const Value info = blueprints();
  ASSERT_EQ(info["progress"].size(), 1) << "one record for the shards of both fights";
  EXPECT_EQ(info["progress"][0]["matter_id"].toString(), "10005");
  EXPECT_EQ(info["progress"][0]["matter_type"], Value(1));
  EXPECT_EQ(info["progress"][0]["progress"].toNumber(), 0);
  ASSERT_EQ(info["user_matter"].size(), 1);
  EXPECT_EQ(info["user_matter"][0]["sys_matter_id"].toString(), "70005");
  EXPECT_EQ(info["user_matter"][0]["own_num"], Value(4));

  ask("DuanzaoService.tuZhiDaZao", Value::list({info["user_matter"][0]["id"], 2}));
  fight(7301);
  EXPECT_EQ(blueprints()["progress"][0]["progress"].toNumber(), 25) << "a later shard keeps the progress made";
  EXPECT_EQ(blueprints()["progress"].size(), 1);
}

// The balance that these awards fill is filled on the server too, so that the heartbeat's balances agree.
TEST_F(StandinGrants, AnAwardIsKept) {
  standin::Player& veteran = *world.findPlayer("veteran");
  struct Case {
    standin::Player* who;
    const char* request;
    Value args;
    const char* balance;
    double gained;
  };
  const Case cases[] = {{&newcomer, "MonthRewardService.receive", Value::list(), "silver", 5000},
                        {&veteran, "DailyActivityService.doExchange", Value::list({1, 1}), "silver", 20000},
                        {&veteran, "MonthRewardService.getChest", Value::list({1}), "silver", 8000}};
  for (const Case& each : cases) {
    Value args = Value::list({each.who->id()});
    for (const Value& arg : each.args) args.push(arg);
    const double before = each.who->get(concat("user_info.", each.balance)).toNumber();
    ask(each.request, args, *each.who);
    EXPECT_EQ(each.who->get(concat("user_info.", each.balance)).toNumber(), before + each.gained) << each.request;
  }

  // Two of the gold store's mail: two pieces of gear, the rows of the client's drop table that the offer names.
  const auto mail = [&] {
    return std::ranges::count_if(veteran.get("equipment").toList(),
                                 [](const Value& piece) { return piece["sys_matter_id"].toString() == "10901"; });
  };
  const auto before = mail();
  ask("GoldStoreService.buy", Value::list({veteran.id(), 1, 2}), veteran);
  EXPECT_EQ(mail(), before + 2);
}

// The monthly sign-in's cumulative row is what its fourth day gives: the veteran's twelfth day pays the row's gold.
TEST_F(StandinGrants, TheCumulativeAwardIsTheRowThePanelShows) {
  standin::Player& veteran = *world.findPlayer("veteran");
  const Value args = Value::list({veteran.id()});
  const Value row = ask("MonthRewardService.show", args, veteran)["info"]["total_drop"];
  ASSERT_GT(row.size(), 0);
  const double gold = veteran.get("user_info.gold").toNumber();
  const Value award = ask("MonthRewardService.receive", args, veteran)["award"];
  EXPECT_EQ(Json::stringify(award["total_days"]), Json::stringify(row));
  EXPECT_EQ(veteran.get("user_info.gold").toNumber(), gold + 50);
}

// What a purchase or an exchange names is what it gives: the row pressed, at the count chosen, and at that row's price.
TEST_F(StandinGrants, AnExchangeOrPurchaseGivesTheGoodsOfItsRowAtTheCountChosen) {
  standin::Player& veteran = *world.findPlayer("veteran");
  const auto stack = [&](const char* itemId) {
    int count = 0;
    for (const Value& each : veteran.get("items")) {
      if (each["sys_matter_id"].toString() == itemId) count += each["own_num"].toInt();
    }
    return count;
  };
  const auto result = [&](const char* request, const Value& args) {
    Value all = Value::list({veteran.id()});
    for (const Value& arg : args) all.push(arg);
    return world.answer(request, all, veteran).value()["result"].toInt();
  };

  // The exchange's Steamed Bun row: three buns a unit at 15 tokens, two units.
  const double tokens = veteran.get("dailyTask.activity").toNumber();
  const double silver = veteran.get("user_info.silver").toNumber();
  const int buns = stack("50001");
  EXPECT_EQ(result("DailyActivityService.doExchange", Value::list({4, 2})), 0);
  EXPECT_EQ(stack("50001"), buns + 6);
  EXPECT_EQ(veteran.get("dailyTask.activity").toNumber(), tokens - 30);
  EXPECT_EQ(veteran.get("user_info.silver").toNumber(), silver) << "no row gives silver but the silver rows";
  // Sixteen of the silver row cost 160 tokens, more than are left: refused, and nothing moves.
  EXPECT_NE(result("DailyActivityService.doExchange", Value::list({1, 16})), 0);
  EXPECT_EQ(veteran.get("dailyTask.activity").toNumber(), tokens - 30);
  EXPECT_EQ(veteran.get("user_info.silver").toNumber(), silver);

  // The market's pack of five shards, two packs at 30 gold each.
  const int shards = stack("70005");
  const double gold = veteran.get("user_info.gold").toNumber();
  EXPECT_EQ(result("JianghuMarketService.buy", Value::list({1, 103, 2})), 0);
  EXPECT_EQ(stack("70005"), shards + 10);
  EXPECT_EQ(veteran.get("user_info.gold").toNumber(), gold - 60);

  // The lucky wheel's bag, taken whole: its silver, spirit and items all arrive.
  const double spirit = veteran.get("user_info.action_exp").toNumber();
  const int charms = stack("33501"), scales = stack("33503");
  const double silverNow = veteran.get("user_info.silver").toNumber();
  EXPECT_EQ(result("RouletteService.bagTakenOut", Value::list({0})), 0);
  EXPECT_EQ(veteran.get("user_info.silver").toNumber(), silverNow + 500);
  EXPECT_EQ(veteran.get("user_info.action_exp").toNumber(), spirit + 50);
  EXPECT_EQ(stack("33501"), charms + 1);
  EXPECT_EQ(stack("33503"), scales + 2);
  EXPECT_EQ(veteran.get("luckywheel.bag").size(), 0);
}

// A stage fights the foes it shows, its own at the level it names; a challenge in the arena fights the rival challenged
// and a win adds points.
TEST_F(StandinGrants, AFightIsAgainstTheFoeNamed) {
  const auto foes = [&](int report) {
    std::vector<std::pair<std::string, int>> named;
    for (const Value& fighter : ask("BattleReportService.getReport", Value::list({report}))["load_data"]["npc_info"]) {
      if (fighter["order"].toInt() == 1) named.emplace_back(fighter["name"].toString(), fighter["level"].toInt());
    }
    return named;
  };
  newcomer.set("user_info.level", 8);
  EXPECT_EQ(foes(7203), (std::vector<std::pair<std::string, int>>{{"Poison Widow", 30}}));
  const auto chief = foes(7204);
  ASSERT_EQ(chief.size(), 2u);
  EXPECT_EQ(chief.back(), std::pair(std::string("Chief Blackboar"), 40));
  EXPECT_EQ(chief.front(), std::pair(std::string("Masked Knife"), 15)) << "the chief stands behind his man";

  const auto points = [&] { return ask("ChampionService.championLogin")["champion_data"]["point"].toInt(); };
  const int before = points();
  const int report = ask("ChampionService.championMatch", Value::list({30112}))["record"].toInt();
  EXPECT_EQ(foes(report), (std::vector<std::pair<std::string, int>>{{"Willow Twig", 15}}));
  EXPECT_GT(points(), before);
  EXPECT_EQ(world.answer("ChampionService.championMatch", Value::list({newcomer.id(), 99}), newcomer).value()["result"],
            Value(1));
}

TEST_F(StandinGrants, PowerMovesWithALevelAndAForge) {
  newcomer.set("equipment.0.position_id", 101);
  const double atFirst = power();
  newcomer.set("user_info.exp", standin::levelNeeds(newcomer.get("user_info.level").toInt()));
  ask("UserService.levelUpAuto");
  const double leveled = power();
  EXPECT_GT(leveled, atFirst);
  newcomer.set("user_info.silver", 100000);
  ask("DuanzaoService.refineAuto", Value::list({501, 101, 3}));
  EXPECT_GT(power(), leveled);
}

// A skill broken through in the library is the one that the hero's slot shows and that he fights with: the slot kept
// the first level of Even Breath after the library's "Level Two".
TEST_F(StandinGrants, ASkillBrokenThroughRisesInTheSlotThatCarriesIt) {
  newcomer.set("skills.2.user_npc_id", 101);
  newcomer.set("skills.2.position", 3);
  newcomer.set("library.owned.2.exp", 100);
  ask("UserSkillService.levelUp", Value::list({102701}));
  EXPECT_EQ(ask("UserSkillService.getSkillLevelUpInfo", Value::list({102702}))["level"], Value(2));

  const Value carried = ask("LianGongService.getNPCInfo", Value::list({101}))["skill"]["skill"];
  ASSERT_EQ(carried.size(), 1);
  EXPECT_EQ(carried[0]["system_skill_id"].toString(), "102702");
  EXPECT_EQ(carried[0]["level"].toInt(), 2);
  EXPECT_TRUE(newcomer.find("skills", "system_skill_id", 102701).empty()) << "the first level is left in no list";
  // The other two skills, learnt but not broken through, stay as they were.
  EXPECT_EQ(newcomer.get("skills.0.system_skill_id").toString(), "100101");
  EXPECT_EQ(newcomer.get("skills.1.system_skill_id").toString(), "101401");
}

// A report's statistics give each fighter the power that the replay works out from the stats it sends of him, and the
// side's total their sum; a rival of the arena fights at the power that his card showed.
TEST_F(StandinGrants, AReportsPowersAreThoseOfItsFighters) {
  const auto check = [&](int report) {
    const Value content = ask("BattleReportService.getReport", Value::list({report}));
    std::map<std::string, int> shown;
    for (const Value& f : content["load_data"]["npc_info"]) {
      shown[f["id"].toString()] = RTools::getZhanliAttr(f["attack"].toInt(), f["defense"].toInt(), f["hp"].toNumber(),
                                                        f["bone"].toInt(), f["shenfa"].toInt(), f["in_force"].toInt());
    }
    std::array<double, 2> totals{};
    for (int side = 0; side < 2; ++side) {
      const Value& statistics = content["load_data"]["pk_statistics"][side];
      double sum = 0;
      for (const Value& entry : statistics["dizi"]) {
        EXPECT_EQ(entry["user_power"].toNumber(), shown.at(entry["id"].toString()))
            << report << " " << entry["id"].toString();
        sum += entry["user_power"].toNumber();
      }
      EXPECT_EQ(statistics["power_total"].toNumber(), sum) << report;
      totals[side] = sum;
    }
    return totals;
  };
  for (const int report : {7100, 7204, 9001}) check(report);

  // A pet's power on the result is the one that the pet screens show of it.
  standin::Player& veteran = *world.findPlayer("veteran");
  const Value content = ask("BattleReportService.getReport", Value::list({veteran.id(), 9001}), veteran);
  std::map<int, std::string> atPosition;
  for (const Value& f : content["load_data"]["npc_info"]) {
    if (f["order"].toInt() == 0) atPosition[f["position"].toInt()] = f["id"].toString();
  }
  int pets = 0;
  for (const Value& pet : veteran.get("pets")) {
    const auto fighter = atPosition.find(pet["pet_position"].toInt());
    if (fighter == atPosition.end()) continue;
    for (const Value& entry : content["load_data"]["pk_statistics"][0]["dizi"]) {
      if (entry["id"].toString() != fighter->second) continue;
      ++pets;
      EXPECT_EQ(entry["pet_power"].toNumber(),
                RTools::getZhanliAttr(pet["attack"].toInt(), pet["defense"].toInt(), pet["hp"].toNumber(),
                                      pet["bone"].toInt(), pet["shenfa"].toInt(), pet["in_force"].toInt()));
    }
  }
  EXPECT_GT(pets, 0);
  // The foes' pets too, which the report carries by position.
  int foesPets = 0;
  for (const Value& f : content["load_data"]["npc_info"]) {
    const Value& pet = content["load_data"]["pet"][1][f["position"].toString()];
    if (f["order"].toInt() != 1 || !pet.isObject()) continue;
    for (const Value& entry : content["load_data"]["pk_statistics"][1]["dizi"]) {
      if (entry["id"].toString() != f["id"].toString()) continue;
      ++foesPets;
      EXPECT_GT(entry["pet_power"].toNumber(), 0);
      EXPECT_EQ(entry["pet_power"].toNumber(),
                RTools::getZhanliAttr(pet["attack"].toInt(), pet["defense"].toInt(), pet["hp"].toNumber(),
                                      pet["bone"].toInt(), pet["shenfa"].toInt(), pet["in_force"].toInt()));
    }
  }
  EXPECT_EQ(foesPets, 2);

  for (const auto& [rival, power] : {std::pair(30111, 1300.0), std::pair(30113, 980.0)}) {
    const int report = ask("ChampionService.championMatch", Value::list({rival}))["record"].toInt();
    EXPECT_EQ(check(report)[1], power) << rival;
  }

  // A rival of the mountain top fights at the power that the challenge window adds up from his card.
  for (const int rival : {50150, 50152}) {
    double carded = 0;
    for (const Value& f : ask("LianGongService.showOtherPlayerInfo", Value::list({rival}))["npc"]) {
      carded += RTools::getZhanliAttr(f["attack"].toInt(), f["defense"].toInt(), f["hp"].toNumber(), f["bone"].toInt(),
                                      f["shenfa"].toInt(), f["in_force"].toInt());
    }
    const int report = ask("LadderService.ladderMatch", Value::list({rival}))["report_id"].toInt();
    EXPECT_EQ(check(report)[1], carded) << rival;
  }
}

// What the client subtracts from a balance after these answers, the stand-in takes too.
// The inn's lavish treat serves one of each special dish, and is refused once either has run out, as its button is
// then off: the sample holds one of the first dish and three of the second.
TEST_F(StandinGrants, ALavishTreatUsesUpItsDishes) {
  standin::Player& veteran = *world.findPlayer("veteran");
  // What the food dialog shows, asked of a guest still in the inn; the hungry carter is 13, the porter 11.
  const auto stock = [&](int guest, const char* dish) {
    return ask("InnService.eatFood", Value::list({veteran.id(), guest, -1}), veteran)["food"][dish]["num"].toInt();
  };
  ASSERT_EQ(stock(13, "97100005"), 1);
  ASSERT_EQ(stock(13, "97100006"), 3);
  const double silver = veteran.get("user_info.silver").toNumber();
  ask("InnService.eatFood", Value::list({veteran.id(), 13, 1}), veteran);
  EXPECT_EQ(veteran.get("user_info.silver").toNumber(), silver + 420);
  EXPECT_EQ(stock(11, "97100005"), 0);
  EXPECT_EQ(stock(11, "97100006"), 2);
  const auto again = world.answer("InnService.eatFood", Value::list({veteran.id(), 11, 1}), veteran);
  EXPECT_NE(again.value()["result"].toInt(), 0) << "no first dish is left";
  EXPECT_EQ(veteran.get("user_info.silver").toNumber(), silver + 420);
}

TEST_F(StandinGrants, APriceThatAnAnswerNamesIsPaid) {
  standin::Player& veteran = *world.findPlayer("veteran");
  struct Case {
    const char* request;
    Value args;
    const char* balance;
    double paid;
  };
  const Case cases[] = {{"AllianceService.upBuild", Value::list({9001, 3}), "gold", 100},
                        {"AllianceService.upBuild", Value::list({9001, 1}), "silver", 10000},
                        {"AllianceActivityService.buyHonor", Value::list({100}), "gold", 5},
                        {"ActivityYunYingService.getReward", Value::list({102, 12, 0}), "gold", 50},
                        {"ServerPkService.getFirstReward", Value::list({"vel", 1}), "silver", 20000}};
  for (const Case& each : cases) {
    Value args = Value::list({veteran.id()});
    for (const Value& arg : each.args) args.push(arg);
    const double before = veteran.get(concat("user_info.", each.balance)).toNumber();
    ask(each.request, args, veteran);
    EXPECT_EQ(veteran.get(concat("user_info.", each.balance)).toNumber(), before - each.paid) << each.request;
  }
}

// The heroes' table as the client reads it (sample/world/tables/heroes.txt), by id: each row's cells by column.
std::map<std::string, std::map<std::string, std::string>> heroRows() {
  std::ifstream file(sourceFolder() + "/sample/world/tables/heroes.txt");
  std::map<std::string, std::map<std::string, std::string>> rows;
  std::vector<std::string> columns;
  for (std::string line; std::getline(file, line);) {
    std::vector<std::string> cells = split(line, "|");
    for (std::string& cell : cells) cell = trim(cell);
    if (cells.size() < 10) continue;
    if (cells[0] == "id") {
      columns = cells;
    } else {
      for (size_t i = 0; i < cells.size() && i < columns.size(); ++i) rows[cells[0]][columns[i]] = cells[i];
    }
  }
  return rows;
}

// A recruit joins with his own record, as the heroes' table writes him, whoever stood last in the line-up: never the
// sect leader's level, stats and power. Each grade's four heroes are drawn in turn, and no two share their figures:
// two recruits of one grade stood side by side with the same life, attack and all.
TEST_F(StandinGrants, ARecruitJoinsWithTheRecordAndBondsOfTheDraw) {
  const auto rows = heroRows();
  newcomer.set("user_info.level", 30);
  newcomer.set("hall.souls", json("{resource2: 999, resource3: 999, resource4: 999, resource5: 999}"));
  std::set<std::string> joined;
  std::set<std::vector<int>> figures;
  for (int grade = 2; grade <= 5; ++grade) {
    for (int turn = 0; turn < 4; ++turn) {
      const Value drawn = ask("RecruitService.shuajiang", Value::list({grade, 0}));
      const std::string heroId = drawn["npc_id"].toString();
      ask("RecruitService.singleFenpai", Value::list({0}));
      const Value disciples = newcomer.get("disciples");
      const Value hero = disciples[disciples.size() - 1];
      ASSERT_EQ(hero["system_npc_id"].toString(), heroId);
      ASSERT_TRUE(rows.contains(heroId)) << heroId;
      const auto& row = rows.at(heroId);
      EXPECT_EQ(hero["user_npc_name"].toString(), row.at("name"));
      EXPECT_EQ(hero["level"].toInt(), Value(row.at("level_init")).toInt()) << heroId;
      for (const char* column : {"colors", "skill_way", "hp", "attack", "defense", "shenfa", "bone", "in_force"}) {
        EXPECT_EQ(hero[column].toInt(), Value(row.at(column)).toInt()) << heroId << " " << column;
      }
      EXPECT_EQ(hero["type"].toInt(), 2);
      EXPECT_EQ(hero["smart"]["used"].toInt(), 0);
      EXPECT_EQ(hero["position"].toInt(), 0) << "the hero waits off the line-up";
      EXPECT_EQ(hero["location_value"].toInt(), 0) << "and off the formation, among the other heroes";
      EXPECT_EQ(hero["dizi_buff"], drawn["dizi_buff"]) << "the bonds that the draw showed, " << heroId;
      for (const char* conditions : {"match_dizi", "match_skill", "match_zhuangbei", "match_rate"}) {
        for (const Value& condition : hero[conditions]) {
          EXPECT_TRUE(std::ranges::count(drawn["dizi_buff"].toInts(), condition["buff_id"].toInt()))
              << heroId << " " << conditions << " holds a bond that the hero lacks";
        }
      }
      const Value others = ask("DiziService.getUnfightDizi")["dizi"];
      EXPECT_TRUE(std::ranges::any_of(others, [&](const Value& other) { return other["id"] == hero["id"]; }))
          << heroId << " is not among the heroes outside the line-up";
      joined.insert(heroId);
      std::vector<int> own;
      for (const char* stat : {"hp", "attack", "defense", "shenfa", "bone", "in_force"})
        own.push_back(hero[stat].toInt());
      figures.insert(own);
    }
  }
  EXPECT_EQ(joined.size(), 16u) << "every hero of the hall";
  EXPECT_EQ(figures.size(), 16u) << "each hero with figures of his own";
  const Value leader = newcomer.get("disciples")[0];
  EXPECT_EQ(leader["level"].toInt(), 30) << "the sect leader is as he was";
}

// A story stage won counts towards the day's task of story wins, which is done at the fifth and then claimed for its
// tokens: the task read "0/5" after a morning of story fights. The stretches between the stages are no wins.
TEST_F(StandinGrants, StoryWinsCountTowardsTheDaysTask) {
  const auto task = [&] { return newcomer.get("dailyTask.info.1"); };
  ASSERT_EQ(task()["task_id"].toInt(), 1);
  newcomer.set("user_info.physical", 200);
  newcomer.set("login.story_status", json("{story_id: 1012220, chapter_id: 3}"));
  ask("StoryService.playStory");
  EXPECT_EQ(task()["task_para"].toInt(), 0) << "a stretch of story";
  int wins = 0;
  while (wins < 6) {
    for (const Value& stage : ask("StoryService.getStoryStatus")["passed_status"]) {
      if (ask("StoryService.playStory")["pk_id"].toInt() == 0) continue;
      ++wins;
      EXPECT_EQ(task()["task_para"].toInt(), std::min(wins, 5)) << stage["sys_guanqia_id"].toString();
      EXPECT_EQ(task()["status"].toInt(), wins < 5 ? -1 : 0) << wins;
    }
  }
  const double tokens = newcomer.get("dailyTask.activity").toNumber();
  ask("DailyActivityService.ReceiveReward", Value::list({1}));
  EXPECT_EQ(newcomer.get("dailyTask.activity").toNumber(), tokens + 20);
  EXPECT_EQ(task()["status"].toInt(), 1);
}

}  // namespace

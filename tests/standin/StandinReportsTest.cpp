// A report gives its fight's award to the player who fought it, once; a report that he only watches gives nothing.
#include <map>
#include <string>

#include "platform/data/Json.h"
#include "standin/Drops.h"
#include "standin/World.h"
#include "support/Paths.h"
#include "support/StandinTest.h"

namespace {

// An id that no sample names.
constexpr int kUnknownReport = 123457;

class StandinReports : public testing::Test {
 protected:
  Value ask(const std::string& name, const Value& args) {
    const std::optional<Value> answer = world.answer(name, args, veteran);
    EXPECT_TRUE(answer && (*answer)["result"].toInt() == 0) << name << (answer ? Json::stringify(*answer) : "");
    return answer ? (*answer)["content"] : Value();
  }

  standin::World world{sourceFolder() + "/sample", "veteran", {}};
  standin::Player& veteran = *world.findPlayer("veteran");
};

// A stage's strategy reports, an enemy's tip in the alliance war, the pagoda's log: every report request, with an id
// that no fight of the player's gave, leaves his balances and his bag as they were.
TEST_F(StandinReports, AReportOfNoFightOfThePlayersGivesNothing) {
  for (const char* request :
       {"BattleReportService.getReport", "BattleReportService.getAllianceBattleReport",
        "BattleReportService.getGroupReport", "BattleReportService.getBjReport", "ServerPkService.getReport",
        "WorldBossService.getReport", "XiangyangService.getReport"}) {
    SCOPED_TRACE(request);
    const std::map<std::string, double> before = standin::drops::holdings(veteran);
    const Value report = ask(request, Value::list({veteran.id(), kUnknownReport}));
    EXPECT_TRUE(report["load_data"].isObject()) << "the fight still plays";
    EXPECT_TRUE(report["award"].empty()) << Json::stringify(report["award"]);
    EXPECT_EQ(standin::drops::holdings(veteran), before);
  }
}

// The report that a fight's answer names gives the fight's award once: a second look at it is a record.
TEST_F(StandinReports, AFightsReportGivesItsAwardOnce) {
  const int report = ask("FriendService.pvpFriend", Value::list({veteran.id(), 10002}))["pk_id"].toInt();
  const double silver = veteran.get("user_info.silver").toNumber();
  const Value award = ask("BattleReportService.getReport", Value::list({report}))["award"];
  ASSERT_GT(award["user"]["silver"].toNumber(), 0) << Json::stringify(award);
  EXPECT_EQ(veteran.get("user_info.silver").toNumber(), silver + award["user"]["silver"].toNumber());

  const std::map<std::string, double> before = standin::drops::holdings(veteran);
  EXPECT_TRUE(ask("BattleReportService.getReport", Value::list({report}))["award"].empty());
  EXPECT_EQ(standin::drops::holdings(veteran), before);
}

}  // namespace

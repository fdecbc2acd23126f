// A journey's scripted answer is the server's word: the stand-in answers it as a written one, booking what it hands
// out, paying what it takes, and reading its balances from the player as it keeps him.
#include <map>

#include "platform/base/Loop.h"
#include "platform/data/Json.h"
#include "server/PHPServer.h"
#include "standin/Drops.h"
#include "support/StandinTest.h"

namespace {

class StandinScripts : public StandinTest {
 protected:
  // The content that the client receives.
  Value send(const std::string& request, const Value::List& args) {
    Value received;
    PHPServer::getInstance().sendData(
        request, args,
        {.success = [&](const Value& content) { received = content; }, .error = [](const std::string&, int) {}});
    Loop::settle();
    return received;
  }
  Value take(const std::string& request, std::string_view scripted) {
    server.answerNext(request, json(scripted));
    return send(request, {server.playerId()});
  }
  double held(const std::string& key) {
    const auto holdings = standin::drops::holdings(server.currentPlayer());
    const auto found = holdings.find(key);
    return found == holdings.end() ? 0 : found->second;
  }
};

TEST_F(StandinScripts, AScriptedAnswerIsBookedAsAWrittenOne) {
  struct Case {
    const char* what;
    const char* request;
    const char* scripted;
    double silver, gold, buns;  // How far each moves.
  };
  const Case cases[] = {
      {"an award", "Gift.take",
       "{result: 0, content: {award: [{type: 'user', id: 1, num: 120}, {type: 'matter', id: 50001, num: 2}]}}", 120, 0,
       2},
      {"a price", "Gift.buy", "{result: 0, content: {$pay: {gold: 20}, gold: '$user_info.gold'}}", 0, -20, 0},
      {"a refusal", "Gift.take", "{result: 4, content: {award: [{type: 'user', id: 1, num: 120}]}}", 0, 0, 0},
      {"a prize table that only shows", "RouletteService.topPage",
       "{result: 0, content: {prizes: [{type: 'user', id: 1, num: 120}]}}", 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const double silver = held("silver"), gold = held("gold"), buns = held("item:50001");
    const Value content = take(c.request, c.scripted);
    EXPECT_EQ(held("silver") - silver, c.silver);
    EXPECT_EQ(held("gold") - gold, c.gold);
    EXPECT_EQ(held("item:50001") - buns, c.buns);
    if (c.gold != 0) EXPECT_EQ(content["gold"].toNumber(), held("gold")) << "the balance is the stand-in's";
  }
}

// A scripted fight is the player's own: its report gives the fight's award.
TEST_F(StandinScripts, AScriptedFightsReportGivesItsAward) {
  take("FriendService.pvpFriend", "{result: 0, content: {pk_id: 5555}}");
  const double silver = held("silver");
  const Value award = send("BattleReportService.getReport", {5555})["award"];
  ASSERT_GT(award["user"]["silver"].toNumber(), 0) << Json::stringify(award);
  EXPECT_EQ(held("silver"), silver + award["user"]["silver"].toNumber());
}

}  // namespace

// What the stand-in holds, it keeps: a claim marks itself taken, so that sending it again pays nothing more, and a
// restart of the stand-in on its saved state answers as the stand-in that ran on.
#include <map>
#include <set>

#include "platform/base/Loop.h"
#include "platform/base/Random.h"
#include "platform/data/Json.h"
#include "platform/data/Strings.h"
#include "standin/Drops.h"
#include "standin/ShownAwards.h"
#include "standin/World.h"
#include "support/JourneyRequests.h"
#include "support/Paths.h"
#include "support/StandinTest.h"

namespace {

class StandinKeeps : public testing::Test {
 protected:
  const standin::World pristine{sourceFolder() + "/sample", "veteran", {}};

  std::vector<std::vector<JourneyRequest>> journeys() {
    standin::World names = pristine;
    return journeysRequests({{"new", names.findPlayer("new")->id()}, {"veteran", names.findPlayer("veteran")->id()}});
  }
};

// What an answer hands out, by the key of each thing; nothing for a refusal.
std::map<std::string, double> handedOut(const std::string& request, const std::optional<Value>& answer) {
  std::map<std::string, double> all;
  if (!answer || (*answer)["result"].toInt() != 0) return all;
  for (const Value& drop : standin::drops::handedOut((*answer)["content"], standin::shownPaths(request))) {
    if (drop["num"].toNumber() > 0) all[standin::drops::keyOf(drop)] += drop["num"].toNumber();
  }
  return all;
}

// Whether the player holds less of anything than before: a price, a ticket, a bouquet.
bool spentSomething(const std::map<std::string, double>& before, const std::map<std::string, double>& after) {
  for (const auto& [key, amount] : before) {
    const auto now = after.find(key);
    if ((now == after.end() ? 0 : now->second) < amount) return true;
  }
  return false;
}

// The requests that still hand out their award each time they are sent, spending nothing: claims that mark nothing
// taken yet. Each is a fault that stands until its claim keeps a mark; the list keeps a new one from joining them.
const std::set<std::string> kNotYetMarked = {};

std::string described(const JourneyRequest& request) {
  return concat(request.player, " ", request.name, " ", Json::stringify(request.args));
}

// Every request of the journeys that hands something out, sent again and again as a player who taps it once more (or
// an old client that still offers it) would: it must be refused, or hand out nothing, before long, unless each time
// costs something. A claim that pays on every try, for nothing, is a claim that marks nothing taken.
TEST_F(StandinKeeps, AClaimSentAgainPaysNoMore) {
  constexpr int kTries = 20;  // More than any count of a day's claims or a chooser's most.
  std::set<std::string> endless;
  for (const std::vector<JourneyRequest>& run : journeys()) {
    standin::World world = pristine;
    for (const JourneyRequest& request : run) {
      world.logIn(request.player);
      if (handedOut(request.name, world.answer(request.name, request.args, *world.findPlayer(request.player))).empty())
        continue;
      standin::World again = world;
      standin::Player& player = *again.findPlayer(request.player);
      int paid = 0, free = 0;
      for (int i = 0; i < kTries; ++i) {
        const std::map<std::string, double> before = standin::drops::holdings(player);
        if (handedOut(request.name, again.answer(request.name, request.args, player)).empty()) break;
        ++(spentSomething(before, standin::drops::holdings(player)) ? paid : free);
      }
      if (paid + free == kTries && paid == 0) endless.insert(request.name);
      if (paid + free == kTries && paid == 0 && !kNotYetMarked.contains(request.name))
        ADD_FAILURE() << described(request) << " hands out its award on every try and costs nothing";
    }
  }
  for (const std::string& name : kNotYetMarked) {
    EXPECT_TRUE(endless.contains(name)) << name << " now marks its claim: take it off the list";
  }
}

// The state as the stand-in writes it and reads it back.
Value throughTheSave(const Value& state) { return Json::parse(Json::stringify(state, 1)).valueOr(); }

std::string asSent(const std::optional<Value>& answer) { return answer ? Json::stringify(*answer) : "no answer"; }

// A game that pays while the day's plays last pays none past the last, and the next day brings the day's plays again.
TEST_F(StandinKeeps, ADaysPlaysComeBackTheNextDay) {
  using namespace std::chrono_literals;
  struct Case {
    const char* info;
    const char* claim;
    Value args;
  };
  const Case cases[] = {{"BaoziService.getInfo", "BaoziService.getAward", Value::list({12})},
                        {"KillService.getInfo", "KillService.getAward", Value::list({40, 1, 1})}};
  for (const Case& each : cases) {
    SCOPED_TRACE(each.claim);
    standin::World world = pristine;
    world.logIn("veteran");
    standin::Player& veteran = *world.findPlayer("veteran");
    const auto ask = [&](const char* name, const Value& args) {
      Value all = Value::list({veteran.id()});
      for (const Value& arg : args) all.push(arg);
      return world.answer(name, all, veteran).value();
    };
    const int plays = ask(each.info, Value::list())["content"]["game_num"].toInt();
    ASSERT_GT(plays, 0);
    for (int i = 0; i < plays; ++i) EXPECT_EQ(ask(each.claim, each.args)["result"].toInt(), 0);
    const std::map<std::string, double> before = standin::drops::holdings(veteran);
    EXPECT_NE(ask(each.claim, each.args)["result"].toInt(), 0);
    EXPECT_EQ(standin::drops::holdings(veteran), before);
    EXPECT_EQ(ask(each.info, Value::list())["content"]["game_num"].toInt(), 0);
    Loop::advance(24h);
    EXPECT_EQ(ask(each.info, Value::list())["content"]["game_num"].toInt(), plays);
    EXPECT_EQ(ask(each.claim, each.args)["result"].toInt(), 0);
  }
}

// An event that keeps its end states it, and past it takes no claim: the gift that was not claimed can only be viewed,
// a claim is refused with nothing paid, and a restart on the saved state keeps the end where it was.
TEST_F(StandinKeeps, AnEventsGiftIsRefusedPastItsEnd) {
  using namespace std::chrono_literals;
  standin::World world = pristine;
  world.logIn("veteran");
  const auto ask = [](standin::World& on, const std::string& name, const Value& args) {
    standin::Player& veteran = *on.findPlayer("veteran");
    Value all = Value::list({veteran.id()});
    for (const Value& arg : args) all.push(arg);
    return on.answer(name, all, veteran).value();
  };
  const auto gift = [&](standin::World& on) {
    return ask(on, "ActivityYunYingService.getInfo", Value::list({103}))["content"]["result"];
  };
  const Value open = gift(world);
  EXPECT_EQ(open["reward_list"][0]["get_reward"].toInt(), 2);
  const std::string end = open["end_getreward_time"].toString();
  EXPECT_NE(end, "Dec 31 23:59") << "the stated end is the one kept";

  Loop::advance(47h);
  EXPECT_EQ(gift(world)["reward_list"][0]["get_reward"].toInt(), 2) << "an hour before its end";
  Loop::advance(2h);
  const Value ended = gift(world);
  EXPECT_EQ(ended["end_getreward_time"].toString(), end);
  EXPECT_EQ(ended["reward_list"][0]["get_reward"].toInt(), 1);
  standin::Player& player = *world.findPlayer("veteran");
  const std::map<std::string, double> before = standin::drops::holdings(player);
  const Value refused = ask(world, "ActivityYunYingService.getReward", Value::list({103, 21, 0}));
  EXPECT_EQ(refused["result"].toInt(), 1);
  EXPECT_EQ(refused["error_msg"].toString(), "The event has ended.");
  EXPECT_EQ(standin::drops::holdings(player), before);

  standin::World restarted(pristine, Json::parse(Json::stringify(world.players())).valueOr(),
                           Json::parse(Json::stringify(world.seeds())).valueOr());
  restarted.logIn("veteran");
  EXPECT_EQ(gift(restarted)["end_getreward_time"].toString(), end);
  EXPECT_EQ(ask(restarted, "ActivityYunYingService.getReward", Value::list({103, 21, 0}))["result"].toInt(), 1);
}

// A scratched ticket is the player's in the next draw, once: the state shows its number, uncovered, before the draw,
// after a restart on the saved state too, and marked by the draw's number once it is held; a second scratch for that
// draw is refused. The next day a new ticket waits under its cover. The heartbeat's badge counts the ticket while it
// waits to be scratched, and not while it shows its number.
TEST_F(StandinKeeps, AScratchedTicketIsKeptForItsDraw) {
  using namespace std::chrono_literals;
  runClockTo(16 * 3600);  // In the afternoon's hours of tickets.
  standin::World world = pristine;
  world.logIn("veteran");
  const auto ask = [](standin::World& on, const std::string& name, const Value& args = Value::list()) {
    standin::Player& veteran = *on.findPlayer("veteran");
    Value all = Value::list({veteran.id()});
    for (const Value& arg : args) all.push(arg);
    return on.answer(name, all, veteran).value();
  };
  const auto ticket = [&](standin::World& on) { return ask(on, "LuckyService.getInfo")["content"]; };
  const auto badge = [&](standin::World& on) {
    return ask(on, "LoginService.refresh")["content"]["tips"]["lucky_num"].toInt();
  };
  ASSERT_EQ(ticket(world)["is_scrap"].toInt(), 1);
  EXPECT_EQ(badge(world), 1);
  const std::string dealt = ticket(world)["user_next_lotter"].toString();
  EXPECT_EQ(ask(world, "LuckyService.getLotterNum", Value::list({"4,0,7,1"}))["result"].toInt(), 0);
  EXPECT_EQ(ticket(world)["is_scrap"].toInt(), 0);
  EXPECT_EQ(ticket(world)["cur_info"]["user_num"].toString(), dealt);
  EXPECT_EQ(badge(world), 0);
  EXPECT_EQ(ask(world, "LuckyService.getLotterNum", Value::list({"4,0,7,1"}))["result"].toInt(), 1);

  standin::World restarted(pristine, Json::parse(Json::stringify(world.players())).valueOr(),
                           Json::parse(Json::stringify(world.seeds())).valueOr());
  restarted.logIn("veteran");
  const Value kept = ticket(restarted);
  EXPECT_EQ(kept["is_scrap"].toInt(), 0);
  EXPECT_EQ(kept["cur_info"]["user_num"].toString(), dealt);
  EXPECT_EQ(kept["cur_info"]["cur_date"].toString(), kept["next_date"].toString()) << "it is in the draw to come";
  EXPECT_EQ(ask(restarted, "LuckyService.getLotterNum", Value::list({"4,0,7,1"}))["result"].toInt(), 1);

  Loop::advance(6h);  // The draw at nine in the evening is held.
  const Value drawn = ticket(restarted);
  EXPECT_EQ(drawn["is_scrap"].toInt(), 2);
  EXPECT_EQ(drawn["cur_info"]["user_num"].toString(), dealt);
  EXPECT_GT(drawn["cur_info"]["lotter_num"].toInt(), 0);
  EXPECT_EQ(ask(restarted, "LuckyService.history")["content"]["history"][0]["user_num"].toString(), dealt);
  EXPECT_EQ(badge(restarted), 0) << "the drawn ticket shows its number until its day ends";
  Loop::advance(18h);
  EXPECT_EQ(ticket(restarted)["is_scrap"].toInt(), 1) << "a new day's ticket waits under its cover";
  EXPECT_EQ(badge(restarted), 1);
}

// The journeys fall into so many shares, each a test of its own, so that each runs in a test's time.
constexpr int kShares = 4;

class StandinRestart : public StandinKeeps, public testing::WithParamInterface<int> {};

// Every journey's requests in its order, once on a stand-in that runs on and once on one that is started again on its
// saved state after each request that changed it: every answer is the same, so that nothing the stand-in holds lives
// outside the save.
TEST_P(StandinRestart, ARestartOnTheSavedStateAnswersAsBefore) {
  const std::vector<std::vector<JourneyRequest>> all = journeys();
  int compared = 0;
  for (size_t journey = GetParam(); journey < all.size(); journey += kShares) {
    const std::vector<JourneyRequest>& run = all[journey];
    standin::World kept = pristine;
    standin::World restarted = pristine;
    std::vector<std::uint64_t> saved;  // The players' versions at the last restart.
    for (size_t i = 0; i < run.size(); ++i) {
      const JourneyRequest& request = run[i];
      // A stand-in saves after each request that changed a player, and is started again on what it saved.
      if (restarted.versions() != saved) {
        restarted = standin::World(pristine, throughTheSave(restarted.players()), throughTheSave(restarted.seeds()));
        saved = restarted.versions();
      }
      kept.logIn(request.player);
      restarted.logIn(request.player);
      // Each side meets the same chance.
      Random::seed(i + 1);
      const std::string once = asSent(kept.answer(request.name, request.args, *kept.findPlayer(request.player)));
      Random::seed(i + 1);
      const std::string twice =
          asSent(restarted.answer(request.name, request.args, *restarted.findPlayer(request.player)));
      ++compared;
      if (once == twice) continue;
      ADD_FAILURE() << described(request) << " answers otherwise after a restart:\n  " << once << "\n  " << twice;
      restarted = kept;  // One difference is told once.
      saved.clear();
    }
  }
  EXPECT_GT(compared, 200);
}

INSTANTIATE_TEST_SUITE_P(Shares, StandinRestart, testing::Range(0, kShares));

}  // namespace

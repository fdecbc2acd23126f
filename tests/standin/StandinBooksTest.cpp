// What an answer hands out, the player keeps: every drop record that the client reads as an award, however the answer
// was made, moves his balances and his bag by as much, once.
#include <map>
#include <set>

#include "platform/data/Json.h"
#include "platform/data/Strings.h"
#include "standin/Drops.h"
#include "standin/Handler.h"
#include "standin/ShownAwards.h"
#include "standin/World.h"
#include "support/JourneyRequests.h"
#include "support/Paths.h"
#include "support/StandinTest.h"

namespace {

using Request = JourneyRequest;

// What an answer took of the very balance whose award it shows, which the player keeps less it: the price that the
// answer names ("cost_gold": the day's gift, ten bangers), or a voyage's fare, which the port's window named.
double priceOf(const std::string& request, const Value& content, const std::string& key) {
  if (const Value& named = content[concat("cost_", key)]; named.isNumber() || named.isString()) return named.toNumber();
  constexpr double kFare = 800;
  return request == "ShippingService.startSeaway" && key == "silver" ? kFare : 0;
}

double at(const std::map<std::string, double>& figures, const std::string& key) {
  const auto found = figures.find(key);
  return found == figures.end() ? 0 : found->second;
}

class StandinBooks : public testing::Test {
 protected:
  // Each request alone, on the sample's players as they start.
  const standin::World pristine{sourceFolder() + "/sample", "veteran", {}};
};

// Every request that the journeys send, as they send it, and every request with the player's id alone: where the
// answer hands out drop records, the player's balances and bag move by them, once, whether the answer books them
// itself ("$give", a handler's drops::move) or not. Each request whose answer only shows drop records names them
// apart, for a reason; each such entry is needed, by some answer that shows drop records there.
TEST_F(StandinBooks, WhatAnAnswerHandsOutIsKept) {
  standin::World names = pristine;
  const std::map<std::string, int> ids = {{"new", names.findPlayer("new")->id()},
                                          {"veteran", names.findPlayer("veteran")->id()}};
  // Each journey's calls in turn on the sample's players, and each request alone.
  std::vector<std::vector<Request>> runs = journeysRequests(ids);
  // The inn's troublemaker and his fight, whose report the journeys fetch by the id that the talk gave.
  runs.push_back({{"veteran", "InnService.npc", Value::list({ids.at("veteran"), 15})},
                  {"veteran", "BattleReportService.getReport", Value::list({9401})}});
  // A locked chest opened in the bag, whose answer names the key and silver that it took beside what it gave.
  runs.push_back({{"veteran", "PackageService.doUse", Value::list({ids.at("veteran"), 51002, 706})}});
  std::vector<std::string> every = standin::Handler::names();
  for (const auto& [name, answer] : pristine.answers().entries()) every.push_back(name);
  for (const std::string& name : every) {
    if (name.starts_with('/')) continue;
    for (const auto& [player, id] : ids) runs.push_back({{player, name, Value::list({id})}});
  }
  std::set<std::string> shownSeen;
  int handingOut = 0;
  for (const std::vector<Request>& run : runs) {
    standin::World world = pristine;
    for (const Request& request : run) {
      standin::Player& player = *world.findPlayer(request.player);
      world.logIn(request.player);
      const std::map<std::string, double> before = standin::drops::holdings(player);
      const std::optional<Value> answer = world.answer(request.name, request.args, player);
      if (!answer || (*answer)["result"].toInt() != 0) continue;
      const Value& content = (*answer)["content"];
      const std::vector<std::string> shown = standin::shownPaths(request.name);
      for (const std::string& path : shown) {
        if (standin::drops::handedOut(content, {path}).size() < standin::drops::handedOut(content, {}).size())
          shownSeen.insert(request.name + " " + path);
      }
      std::map<std::string, double> told;
      for (const Value& drop : standin::drops::handedOut(content, shown)) {
        told[standin::drops::keyOf(drop)] += drop["num"].toNumber();
      }
      if (told.empty()) continue;
      ++handingOut;
      const std::map<std::string, double> after = standin::drops::holdings(player);
      for (const auto& [key, amount] : told) {
        // The price that the call took, as its handler paid it, or else as the answer names it.
        const double price =
            world.lastTaken().contains(key) ? at(world.lastTaken(), key) : priceOf(request.name, content, key);
        EXPECT_EQ(at(after, key) - at(before, key), amount - price)
            << request.player << " " << request.name << " " << Json::stringify(request.args) << ": " << key;
      }
    }
  }
  EXPECT_GT(handingOut, 50);

  const std::set<std::string> known(every.begin(), every.end());
  for (const standin::ShownAward& entry : standin::shownAwards()) {
    EXPECT_TRUE(known.contains(entry.request)) << entry.request;
    EXPECT_GT(std::string(entry.reason).size(), 10u) << entry.request;
    EXPECT_TRUE(shownSeen.contains(concat(entry.request, " ", entry.path)))
        << entry.request << " \"" << entry.path << "\" shows no drop record in any answer";
  }
}

}  // namespace

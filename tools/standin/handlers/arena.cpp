// The arena: challenges left, the opponents already fought, the player's points and rank, the opponents' refresh
// time, the daily award's state and the token balance. A challenge without challenges left is refused with the coded
// offer to buy more.
#include <algorithm>
#include <cmath>

#include "standin/Drops.h"
#include "standin/Handler.h"

namespace standin {
namespace {

constexpr int kNoChallenges = 30;
constexpr char kNoChallengesMessage[] = "@You have no challenges left today. Buy five more?@@@5@20";
constexpr int kChallengesBought = 5;
constexpr int kFirstReport = 7601;
constexpr int kPointsAWin = 15;
constexpr double kFirstRefresh = 1800;  // Seconds from the first visit to the first refresh of the opponents.
constexpr double kRefreshPeriod = 3600;

// The opponents are refreshed at a moment that stays put between visits, so that the clock counts on from where it
// stood; the first visit sets it.
double refreshAt(Call& call) {
  Player& player = call.player();
  if (player.get("arena.refresh_at").isUndefined()) player.set("arena.refresh_at", call.now() + kFirstRefresh);
  return player.get("arena.refresh_at").toNumber();
}

// A win lifts the player one place for each rival of the list whom the player's points pass: one who stood at or above
// them before it and below them after.
void climb(Player& player, double before, double after) {
  int passed = 0;
  for (const Value& rival : player.get("arena.opponents")) {
    const double points = rival["point"].toNumber();
    if (points >= before && points < after) ++passed;
  }
  player.set("arena.rank", std::max(1, player.get("arena.rank").toInt() - passed));
}

// The ranks are settled every evening at nine of the game's clock, as the arena's panel and help say; the award taken,
// the next waits for the next settlement.
constexpr double kDay = 86400;
constexpr double kSettlementAt = 21 * 3600;

double secondsToSettlement(double now) {
  const double today = std::floor(now / kDay) * kDay + kSettlementAt;
  return (now < today ? today : today + kDay) - now;
}

// The daily award's clock, kept as a deadline from its claim: when it runs out the next award is there to take.
void awardClock(Call& call) {
  Player& player = call.player();
  if (player.get("arena.award_time").toNumber() <= 0 || call.secondsLeft("arena.award_time") > 0) return;
  player.set("arena.award_flag", 1);
  player.set("arena.award_time", 0);
  player.erase("clocks.arena.award_time");
}

const Handler kLogin("ChampionService.championLogin", [](Call& call) -> Value {
  awardClock(call);
  Value answer = call.data();
  Value standing = answer["champion_data"];
  standing.set("get_award_time", call.secondsLeft("arena.award_time"));
  standing.set("refresh_left_time", std::max(0.0, std::ceil(refreshAt(call) - call.now())));
  answer.set("champion_data", standing);
  return answer;
});

const Handler kAward("ChampionService.championTop100Award", [](Call& call) -> Value {
  Value answer = call.data();
  const double left = std::ceil(secondsToSettlement(call.now()));
  call.setClock("arena.award_time", left);
  return answer.set("time_left", left);
});

const Handler kMatch("ChampionService.championMatch", [](Call& call) -> Value {
  Player& player = call.player();
  if (player.get("arena.match_num").toInt() <= 0) throw Refusal{kNoChallenges, kNoChallengesMessage};
  const std::string path = player.find("arena.opponents", "match_uid", call.args[1]);
  if (path.empty()) throw Refusal{1, "That rival has left the arena."};
  const Value opponent = player.get(path);
  player.set(path + ".is_match", 1);
  player.add("arena.match_num", -1);
  const int report = kFirstReport + static_cast<int>(player.add("arena.reports", 1));
  // The fight is a duel against the rival challenged, as his card shows him, at the power it shows, and the duel is
  // always won.
  const Value rival = Value::object({{"id", opponent["match_uid"]},
                                     {"icon_id", opponent["zm_icon"]},
                                     {"name", opponent["zm_name"]},
                                     {"color", opponent["color"]},
                                     {"level", opponent["level"]},
                                     {"power", opponent["zhanli"]}});
  // The result tells the points that the win brings, which the arena's "My points" then holds.
  player.set(
      concat("battles.", report),
      Value::object({{"script", "duel"}, {"foes", Value::list({rival})}, {"named", true}, {"point", kPointsAWin}}));
  const double before = player.get("arena.point").toNumber();
  climb(player, before, player.add("arena.point", kPointsAWin));
  return Value::object({{"record", report}});
});

const Handler kBuy("ChampionService.championChallengeTimeBuy", [](Call& call) -> Value {
  const double gold = call.pay("gold", call.player().get("arena.buy_price").toNumber());
  const double left = call.player().add("arena.match_num", kChallengesBought);
  return Value::object(
      {{"user_res",
        Value::object({{"gold", gold}, {"match_num", left}, {"match_max", call.player().get("arena.match_max")}})}});
});

// A paid refresh costs gold; either kind offers new opponents, none of them fought yet.
const Handler kRefresh("ChampionService.refreshTime", [](Call& call) -> Value {
  const int type = call.args[1].toInt();
  if (type == 1) call.pay("gold", call.player().get("arena.refresh_price").toNumber());
  if (type == 2) call.player().set("arena.is_free", 0);
  Value opponents = call.player().get("arena.opponents");
  for (int i = 0; i < static_cast<int>(opponents.size()); ++i) {
    call.player().set(concat("arena.opponents.", i, ".is_match"), 0);
  }
  call.player().set("arena.refresh_at", call.now() + kRefreshPeriod);
  return Value::object({{"gold_balance", call.player().get("user_info.gold")},
                        {"refresh_time", kRefreshPeriod},
                        {"type", type},
                        {"opponents", call.player().get("arena.opponents")}});
});

// A purchase pays the good's price in tokens for each piece and gives the pieces bought.
const Handler kShopBuy("GoodsService.buyChampionGoods", [](Call& call) -> Value {
  Player& player = call.player();
  const Value good = player.get(concat("arena.shop.", call.args[1].toString()));
  if (!good.isObject()) throw Refusal{1, "That good is not on sale."};
  const int count = call.args[2].toInt();
  if (count < 1) throw Refusal{1, "Choose how many to buy."};
  const double cost = count * good["price"].toNumber();
  if (player.get("arena.lingpai").toNumber() < cost) throw Refusal{1, "Not enough arena tokens."};
  const double left = player.add("arena.lingpai", -cost);
  drops::giveItem(call, good["item_id"], count);
  return Value::object({{"balance_linpai", left}});
});

}  // namespace
}  // namespace standin

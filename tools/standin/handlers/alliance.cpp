// The alliance's notice is the alliance's, not the leader's: every member reads the one the leader saved.
#include <cmath>

#include "standin/Drops.h"
#include "standin/Handler.h"
#include "standin/Player.h"

namespace standin {
namespace {

const Handler kNotice("AllianceService.updateAffiche", [](Call& call) -> Value {
  const Value answer = call.data();
  const int alliance = call.player().get("alliance.id").toInt();
  if (alliance == 0 || call.args[1].toInt() != alliance) return answer;
  for (Player* other : call.others()) {
    if (other->get("alliance.id").toInt() == alliance) other->set("alliance.notice", call.args[2]);
  }
  return answer;
});

// The donations: each level may be given so many times a day (its "limit" in the written list), and what the player
// gave today and the contribution it earned him are kept, so that the donation panel shows them after a restart.
constexpr char kDonations[] = "alliance.donations";
constexpr int kDaySeconds = 86400;
constexpr int kNoDonationsLeft = 1;

// The donations given today by level; a new day starts them over.
Value donationsToday(Call& call) {
  Player& player = call.player();
  const double today = std::floor(call.now() / kDaySeconds);
  if (player.get(concat(kDonations, ".day")).toNumber() != today) {
    player.set(kDonations, Value::object({{"day", today}}));
  }
  return player.get(kDonations);
}

// The levels of the written list, with the donations left today in place of each level's daily limit.
Value buildLevels(Call& call) {
  const Value given = donationsToday(call);
  Value levels = call.data("AllianceService.buildList")["build"];
  Value::List left;
  for (const auto& [level, entry] : levels.entries()) {
    Value row = entry;
    if (row.has("limit")) row.set("limit", std::max(0.0, row["limit"].toNumber() - given[level].toNumber()));
    left.push_back(std::move(row));
  }
  return Value(std::move(left));
}

// The alliance shop sells the row that the buy id and the flag name, at the row's price in honour (a stock row's in
// gold where its price type says so), one at a time while the row has some left and the member's job allows it; the
// good goes to the bag, and the honour and the count left are kept.
Value shopRow(Call& call, const Value& id, const std::string& flag) {
  const Value store = call.data("AllianceService.store");
  for (const char* list : {"items", "stock", "award"}) {
    for (const Value& row : store[list]) {
      const Value& key = flag == "stock" ? row["id"] : row["item_id"];
      if (row["flag"].toString() == flag && key.toString() == id.toString()) return row;
    }
  }
  throw Refusal{1, "That good is not on sale."};
}

const Handler kShopBuy("AllianceService.storeBuy", [](Call& call) -> Value {
  Player& player = call.player();
  const std::string flag = call.args[2].toString();
  const Value row = shopRow(call, call.args[1], flag);
  const std::string left = concat("shop.left.", call.args[1].toString());
  if (player.get(left).toInt() < 1) throw Refusal{1, "None left."};
  if (row["job_limit"].toInt() > 0 && player.get("alliance.job").toInt() > row["job_limit"].toInt())
    throw Refusal{1, "Your job cannot buy this."};
  const bool inGold = flag == "stock" && row["item_info"]["price_type"].toInt() != 0;
  const double price = (flag == "stock" ? row["item_info"]["price"] : row["price"]).toNumber();
  if (inGold) {
    call.pay("gold", price);
  } else {
    if (player.get("shop.honor").toNumber() < price) throw Refusal{1, "Not enough honour."};
    player.add("shop.honor", -price);
  }
  player.add(left, -1);
  drops::giveItem(call, row["item_id"], 1);
  Value answer = Value::object({{"honor", player.get("shop.honor")},
                                {"alliance_silver", player.get("alliance.silver")},
                                {"user_silver", player.get("user_info.silver")},
                                {"drop", Value::object({{"id", row["item_id"]}, {"type", "matter"}, {"num", 1}})}});
  if (inGold) answer.set("gold_balance", player.get("user_info.gold"));
  return answer;
});

const Handler kBuildList("AllianceService.buildList", [](Call& call) -> Value {
  Value answer = call.data();
  answer.set("build", buildLevels(call));
  return answer;
});

const Handler kDonate("AllianceService.upBuild", [](Call& call) -> Value {
  const std::string level = call.args[2].toString();
  const Value row = buildLevels(call)[level];
  if (row["limit"].toNumber() <= 0) throw Refusal{kNoDonationsLeft, "No donations of this kind are left today."};
  Value answer = call.data();
  call.player().add(concat(kDonations, ".", level), 1);
  call.player().add("alliance.contribute", row["award_contribute"].toNumber());
  return answer;
});

// The honour market's own offer, collected once it has ended or ended early for the market's fee: the gold of what it
// sold, at the rate the market shows, which the offer's row shows to collect.
const Handler kFinishHonor("AllianceActivityService.finishHonor", [](Call& call) -> Value {
  Player& player = call.player();
  const Value sale = player.get("market.my_sale");
  if (!sale.isObject()) throw Refusal{1, "You have no offer on the market."};
  const Value market = call.data("AllianceActivityService.inMarket");
  const double gold =
      sale["total_sale_num"].toNumber() / market["honor_unit"].toNumber() * market["sale_honor_2_gold"].toNumber();
  const double fee = sale["status"].toInt() == 0 ? market["cancel_cost_silver"].toNumber() : 0;
  call.pay("silver", fee);
  player.add("user_info.gold", gold);
  player.set("market.my_sale", Value::list());
  return Value::object({{"add_gold", gold}, {"cost_silver", fee}});
});

}  // namespace
}  // namespace standin

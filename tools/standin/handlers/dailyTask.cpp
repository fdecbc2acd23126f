// The daily tasks' shares: each message pays its tokens once a day, and the list offers only those not yet shared that
// day, as the task's own words promise. The token exchange takes the offer of the row pressed: so many units as the
// stepper chose, each at the offer's price in activity tokens, and refuses what the tokens do not cover.
#include "standin/Handler.h"

namespace standin {
namespace {

constexpr double kSecondsADay = 86400;
constexpr int kRefused = 1;

// The ids shared on the caller's day; an earlier day's are forgotten.
Value sharedToday(Call& call) {
  const Value shared = call.player().get("dailyTask.shared");
  const auto today = static_cast<int64_t>(call.now() / kSecondsADay);
  return shared["day"].toNumber() == static_cast<double>(today) ? shared["ids"] : Value::list();
}

bool holds(const Value& ids, const Value& id) {
  for (const Value& each : ids) {
    if (each.toInt() == id.toInt()) return true;
  }
  return false;
}

const Handler kList("DailyActivityService.shareWeibo", [](Call& call) -> Value {
  const Value shared = sharedToday(call);
  Value left = Value::list();
  for (const Value& entry : call.data()["share"]) {
    if (!holds(shared, entry["id"])) left.push(entry);
  }
  return Value::object({{"share", left}});
});

const Handler kShare("DailyActivityService.shareSuccess", [](Call& call) -> Value {
  const Value id = call.args[1];
  const Value award = call.data()["award_num"][id.toString()];
  if (award.isUndefined()) throw Refusal{kRefused, "No such message to share."};
  Value shared = sharedToday(call);
  if (holds(shared, id)) throw Refusal{kRefused, "That message has been shared today."};
  shared.push(id);
  Player& player = call.player();
  player.set("dailyTask.shared",
             Value::object({{"day", static_cast<int64_t>(call.now() / kSecondsADay)}, {"ids", shared}}));
  player.add("dailyTask.activity", award.toNumber());
  return Value::object({{"award_num", award}});
});

constexpr char kOffers[] = "DailyActivityService.activityExchange";

const Handler kExchange("DailyActivityService.doExchange", [](Call& call) -> Value {
  Player& player = call.player();
  const int count = call.args[2].toInt();
  if (count < 1) throw Refusal{kRefused, "Choose how many to exchange."};
  for (const Value& offer : call.data(kOffers)["exchange"]) {
    if (offer["id"].toInt() != call.args[1].toInt()) continue;
    const double price = offer["need_activity"].toNumber() * count;
    if (player.get("dailyTask.activity").toNumber() < price) throw Refusal{kRefused, "Not enough activity tokens."};
    const double left = player.add("dailyTask.activity", -price);
    Value goods = offer["info"];
    goods.set("num", goods["num"].toNumber() * count);
    // The goods are the answer's award, which the stand-in books as it hands them out.
    return Value::object({{"info", goods}, {"activity", left}});
  }
  throw Refusal{kRefused, "No such offer."};
});

}  // namespace
}  // namespace standin

// The scratch tickets' draws, one a day, and their prizes. A claimed tier is claimed once: its state turns to 2 and its
// rewards are given.
#include <cmath>
#include <ctime>

#include "platform/data/Strings.h"
#include "standin/Handler.h"

namespace standin {
namespace {

// The day's schedule, as the state's "lotter_time" tells it: tickets from 09:00 until 20:00, the draw at 21:00, and its
// prizes waiting until 23:59, the end of its day.
constexpr double kDay = 86400;
constexpr double kTicketsFrom = 9 * 3600, kTicketsUntil = 20 * 3600;
constexpr double kDrawAt = 21 * 3600;

// A draw by its day, counted from the epoch.
std::string drawDate(double day) {
  const auto time = static_cast<std::time_t>(day * kDay);
  std::tm date{};
  gmtime_r(&time, &date);
  char text[16];
  std::strftime(text, sizeof text, "%Y%m%d", &date);
  return text;
}

struct Draws {
  double last;           // The day of the last draw held.
  bool prizesWait;       // Its prizes may still be claimed: it is the evening of its day.
  double secondsToNext;  // Until the next draw.
};

Draws drawsAt(double now) {
  const double today = std::floor(now / kDay);
  const bool drawnToday = now - today * kDay >= kDrawAt;
  const double next = drawnToday ? today + 1 : today;
  return {drawnToday ? today : today - 1, drawnToday, next * kDay + kDrawAt - now};
}

// The state as the clock has it: the last draw and the next, dated, and the time until the next; a prize that the
// last draw won is claimable only until its day ends, and shows as not won after.
const Handler kState("LuckyService.getInfo", [](Call& call) -> Value {
  Value answer = call.data();
  const Draws draws = drawsAt(call.now());
  if (answer["cur_info"].isObject())
    answer.set("cur_info", Value(answer["cur_info"]).set("cur_date", drawDate(draws.last)));
  answer.set("next_date", drawDate(draws.last + 1));
  answer.set("next_lotter_time", std::floor(draws.secondsToNext));
  if (!draws.prizesWait && answer["award_list"].isList()) {
    Value tiers = Value::list({});
    for (Value tier : answer["award_list"])
      tiers.push(tier["get_reward"].toInt() == 1 ? tier.set("get_reward", 0) : tier);
    answer.set("award_list", tiers);
  }
  return answer;
});

// A ticket is scratched in the day's hours for it only; outside them it is refused, and the player keeps his cover.
const Handler kEnter("LuckyService.getLotterNum", [](Call& call) -> Value {
  const double now = call.now(), hour = now - std::floor(now / kDay) * kDay;
  if (hour < kTicketsFrom || hour >= kTicketsUntil) throw Refusal{1, "Tickets are scratched from 09:00 to 20:00."};
  return call.data().set("next_lotter_time", std::floor(drawsAt(now).secondsToNext));
});

// The past draws, the last one first, each a day before the one above it.
const Handler kHistory("LuckyService.history", [](Call& call) -> Value {
  Value answer = call.data();
  const double last = drawsAt(call.now()).last;
  Value rows = Value::list({});
  for (Value row : answer["history"]) rows.push(row.set("date_time", drawDate(last - rows.size())));
  return answer.set("history", rows);
});

const Handler kClaim("LuckyService.getAward", [](Call& call) -> Value {
  Player& player = call.player();
  if (!drawsAt(call.now()).prizesWait) throw Refusal{1, "The draw's prizes are gone."};
  const Value tiers = player.get("scratch.award_list");
  for (int index = 0; index < static_cast<int>(tiers.size()); ++index) {
    if (tiers[index]["get_reward"].toInt() != 1 || tiers[index]["matter_id"][0]["id"].toInt() != call.args[1].toInt())
      continue;
    player.set(concat("scratch.award_list.", index, ".get_reward"), 2);
    return Value::object({{"drop", tiers[index]["matter_id"]}});
  }
  throw Refusal{1, "Nothing to claim."};
});

}  // namespace
}  // namespace standin

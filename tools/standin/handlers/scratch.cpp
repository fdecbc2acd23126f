// The scratch tickets' draws, one a day, and their prizes. A scratched ticket is kept, with the draw it entered, under
// "scratch.entered", so that the ticket shows that number until the day of its draw ends. A claimed tier is claimed
// once: its state turns to 2 and its rewards are given.
#include <cmath>
#include <ctime>

#include "platform/data/Strings.h"
#include "standin/Handler.h"
#include "standin/Scratch.h"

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

// The ticket of the draw that the player entered, while that draw is to come or its prizes wait: the number he
// scratched, against no winning number yet, or against the draw's once it is held. Undefined when he is in none.
Value enteredTicket(const Player& player, const Draws& draws, const Value& lastDraw) {
  const Value entered = player.get("scratch.entered");
  if (!entered.isObject()) return Value();
  const double day = entered["day"].toNumber();
  const bool toCome = day == draws.last + 1, held = day == draws.last && draws.prizesWait;
  if (!toCome && !held) return Value();
  return Value::object({{"cur_date", drawDate(day)},
                        {"lotter_num", held ? lastDraw["lotter_num"] : Value("0")},
                        {"user_num", entered["num"]}});
}

// The state as the clock has it: the last draw and the next, dated, and the time until the next; a prize that the
// last draw won is claimable only until its day ends, and shows as not won after. A scratched ticket shows its number
// until its draw's day ends: before the draw uncovered, after it as a draw that is done; then a new cover waits.
const Handler kState("LuckyService.getInfo", [](Call& call) -> Value {
  Value answer = call.data();
  const Draws draws = drawsAt(call.now());
  if (answer["cur_info"].isObject())
    answer.set("cur_info", Value(answer["cur_info"]).set("cur_date", drawDate(draws.last)));
  if (const Value ticket = enteredTicket(call.player(), draws, answer["cur_info"]); ticket.isObject()) {
    answer.set("cur_info", ticket);
    answer.set("is_scrap", ticket["lotter_num"].toNumber() > 0 ? 2 : 0);
  }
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
// The ticket dealt to him enters the next draw, once.
const Handler kEnter("LuckyService.getLotterNum", [](Call& call) -> Value {
  const double now = call.now(), hour = now - std::floor(now / kDay) * kDay;
  if (hour < kTicketsFrom || hour >= kTicketsUntil) throw Refusal{1, "Tickets are scratched from 09:00 to 20:00."};
  const Draws draws = drawsAt(now);
  Player& player = call.player();
  if (player.get("scratch.entered.day").toNumber() == draws.last + 1)
    throw Refusal{1, "Your ticket is in this draw already."};
  player.set("scratch.entered", Value::object({{"day", draws.last + 1}, {"num", player.get("scratch.next")}}));
  return call.data().set("next_lotter_time", std::floor(draws.secondsToNext));
});

// The past draws, the last one first, each a day before the one above it; the one that the player's kept ticket
// entered shows its number.
const Handler kHistory("LuckyService.history", [](Call& call) -> Value {
  Value answer = call.data();
  const double last = drawsAt(call.now()).last;
  const Value entered = call.player().get("scratch.entered");
  Value rows = Value::list({});
  for (Value row : answer["history"]) {
    const double day = last - rows.size();
    if (entered.isObject() && entered["day"].toNumber() == day) row.set("user_num", entered["num"]);
    rows.push(row.set("date_time", drawDate(day)));
  }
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

int scratch::ticketsLeft(const Player& player, double now) {
  return enteredTicket(player, drawsAt(now), Value()).isObject() ? 0 : 1;
}

}  // namespace standin

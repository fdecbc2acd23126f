// The badge counters that the log-in and the heartbeat carry follow what they count: the free firecrackers left, the
// arena's challenges left, the branch quests' tries left today, the scratch ticket not yet scratched and the month
// card's gold of the day not yet taken, as the player's state holds them now. Counters of which he holds no such
// state are as the sample writes them.
#include "standin/Handler.h"
#include "standin/Scratch.h"

namespace standin {
namespace {

// The tries left today of the branch quests that are open.
double questTriesLeft(const Value& quests) {
  double tries = 0;
  for (const Value& quest : quests)
    if (quest["open"].toInt() != 0) tries += std::max(0.0, quest["changelle_num"].toNumber());
  return tries;
}

// Whether an active month card has today's gold to take.
bool monthCardGoldWaits(const Value& card) {
  return card["is_activated"].toInt() == 1 && card["is_today_get"].toInt() == 0 && card["left_day"].toInt() > 0;
}

Value withCounters(const Call& call, Value answer) {
  const Player& player = call.player();
  Value tips = answer["tips"];
  if (!tips.isObject()) return answer;
  if (const Value free = player.get("banger.free"); !free.isNull()) tips.set("new_year_free_num", free);
  if (player.get("scratch").isObject()) tips.set("lucky_num", scratch::ticketsLeft(player, call.now()));
  if (const Value card = player.get("monthCard"); card.isObject())
    tips.set("month_card_tips", monthCardGoldWaits(card) ? 1 : 0);
  Value counts = tips["num"].isObject() ? tips["num"] : Value::object({});
  if (const Value challenges = player.get("arena.match_num"); !challenges.isNull())
    counts.set("champion_num", challenges);
  if (const Value quests = player.get("branch.quests"); quests.isContainer())
    counts.set("zhixian_num", questTriesLeft(quests));
  if (counts.size() > 0) tips.set("num", counts);
  return answer.set("tips", tips);
}

const Handler kLogin("LoginService.login", [](Call& call) { return withCounters(call, call.data()); });
const Handler kHeartbeat("LoginService.refresh", [](Call& call) { return withCounters(call, call.data()); });

}  // namespace
}  // namespace standin

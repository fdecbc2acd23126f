// The mountain-top ladder: a fight takes a challenge and starts the rest, which the client may clear for gold.
#include "standin/Cards.h"
#include "standin/Handler.h"
#include "standin/Power.h"

namespace standin {
namespace {

constexpr int kNoChallenges = 30;
constexpr int kFirstReport = 7801;

const Handler kMatch("LadderService.ladderMatch", [](Call& call) -> Value {
  Player& player = call.player();
  if (player.get("ladder.pk_num").toInt() <= 0) throw Refusal{kNoChallenges, "You have no ladder challenges left."};
  player.add("ladder.pk_num", -1);
  player.set("ladder.is_cd", 1);
  player.set("ladder.cd_time", player.get("ladder.match_rest"));
  // The fight is against the line-up that the challenge window showed of the player challenged, each fighter at the
  // power that the window added up from his stats.
  Value foes = Value::list();
  for (const Value& fighter : lineUpCard(call, call.args[1].toInt())["npc"]) {
    if (!fighter.isObject()) continue;
    foes.push(Value::object({{"id", fighter["id"]},
                             {"icon_id", fighter["system_npc_id"]},
                             {"name", fighter["user_npc_name"]},
                             {"color", fighter["colors"]},
                             {"level", fighter["level"]},
                             {"power", power::of(fighter)}}));
  }
  const int report = kFirstReport + static_cast<int>(player.add("ladder.reports", 1));
  player.set(concat("battles.", report), Value::object({{"script", "long"}, {"foes", foes}, {"named", true}}));
  return Value::object({{"report_id", report}});
});

}  // namespace
}  // namespace standin

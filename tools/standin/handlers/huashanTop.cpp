// The mountain-top ladder: a fight takes a challenge and starts the rest, which the client may clear for gold.
#include "standin/Handler.h"

namespace standin {
namespace {

constexpr int kNoChallenges = 30;

const Handler kMatch("LadderService.ladderMatch", [](Call& call) -> Value {
  Player& player = call.player();
  if (player.get("ladder.pk_num").toInt() <= 0) throw Refusal{kNoChallenges, "You have no ladder challenges left."};
  player.add("ladder.pk_num", -1);
  player.set("ladder.is_cd", 1);
  player.set("ladder.cd_time", player.get("ladder.match_rest"));
  return Value::object({{"report_id", 9003}});
});

}  // namespace
}  // namespace standin

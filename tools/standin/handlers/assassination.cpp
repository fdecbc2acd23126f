// The slash game: a settlement uses a challenge and adds the game's points, pouches and scrolls, and none is settled
// once the challenges are used up; its drops are the written ones.
#include "standin/Handler.h"

namespace standin {
namespace {

constexpr int kNoChallengesLeft = 1;

const Handler kAward("KillService.getAward", [](Call& call) -> Value {
  Player& player = call.player();
  if (player.get("kill.games").toInt() <= 0) throw Refusal{kNoChallengesLeft, "You have no challenges left today."};
  player.add("kill.games", -1);
  player.add("kill.score", call.args[1].toNumber());
  player.add("kill.pouches", call.args[2].toNumber());
  player.add("kill.scrolls", call.args[3].toNumber());
  Value answer = call.data();
  answer.set("user_info", Value::object({{"game_num", player.get("kill.games")},
                                         {"score", player.get("kill.score")},
                                         {"jingnangdai", player.get("kill.pouches")},
                                         {"gujuan", player.get("kill.scrolls")}}));
  answer.set("get_jingnangdai", 20);
  answer.set("get_gujuan", 20);
  return answer;
});

}  // namespace
}  // namespace standin

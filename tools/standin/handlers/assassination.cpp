// The slash game: a settlement uses a challenge and adds the game's points, pouches and scrolls, none is settled once
// the challenges are used up, and a new day brings the day's challenges ("perDay") again; its drops are the written
// ones.
#include "standin/Handler.h"

namespace standin {
namespace {

constexpr int kNoChallengesLeft = 1;

double challengesToday(Call& call) {
  return call.triesToday("kill.games", call.player().get("kill.perDay").toNumber());
}

const Handler kInfo("KillService.getInfo", [](Call& call) -> Value {
  challengesToday(call);
  return call.data();
});

const Handler kAward("KillService.getAward", [](Call& call) -> Value {
  Player& player = call.player();
  if (challengesToday(call) <= 0) throw Refusal{kNoChallengesLeft, "You have no challenges left today."};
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

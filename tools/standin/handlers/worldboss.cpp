// The world boss: the revive clock that a fight starts runs on the server's clock, so that the boss shows what is left
// of it when the player comes back, and clearing it ends it.
#include "standin/Handler.h"

namespace standin {
namespace {

constexpr char kReviveClock[] = "worldboss.fight_cd";

const Handler kBoss("WorldBossService.worldboss", [](Call& call) {
  Value boss = call.data();
  boss.set("fight_cd", call.secondsLeft(kReviveClock));
  return boss;
});

const Handler kFight("WorldBossService.fighting", [](Call& call) {
  Value fight = call.data();
  call.setClock(kReviveClock, fight["cd"].toNumber());
  return fight;
});

const Handler kClear("WorldBossService.clearCd", [](Call& call) {
  Value cleared = call.data();
  call.player().set(kReviveClock, 0);
  return cleared;
});

}  // namespace
}  // namespace standin

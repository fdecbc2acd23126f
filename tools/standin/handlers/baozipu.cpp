// The bun shop: a claim uses up one of the day's plays; its rewards are the written ones.
#include "standin/Handler.h"

namespace standin {
namespace {

const Handler kAward("BaoziService.getAward", [](Call& call) -> Value {
  Player& player = call.player();
  if (player.get("baozipu.plays").toInt() > 0) player.add("baozipu.plays", -1);
  return call.data();
});

}  // namespace
}  // namespace standin

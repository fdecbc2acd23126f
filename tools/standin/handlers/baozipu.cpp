// The bun shop: a claim uses up one of the day's plays, and none is paid once they are used up; its rewards are the
// written ones.
#include "standin/Handler.h"

namespace standin {
namespace {

constexpr int kNoPlaysLeft = 1;

const Handler kAward("BaoziService.getAward", [](Call& call) -> Value {
  Player& player = call.player();
  if (player.get("baozipu.plays").toInt() <= 0) throw Refusal{kNoPlaysLeft, "You have no plays left today."};
  player.add("baozipu.plays", -1);
  return call.data();
});

}  // namespace
}  // namespace standin

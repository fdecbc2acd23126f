// The bun shop: a claim uses up one of the day's plays, none is paid once they are used up, and a new day brings the
// day's plays ("perDay") again; its rewards are the written ones.
#include "standin/Handler.h"

namespace standin {
namespace {

constexpr int kNoPlaysLeft = 1;

double playsToday(Call& call) {
  return call.triesToday("baozipu.plays", call.player().get("baozipu.perDay").toNumber());
}

const Handler kInfo("BaoziService.getInfo", [](Call& call) -> Value {
  playsToday(call);
  return call.data();
});

const Handler kAward("BaoziService.getAward", [](Call& call) -> Value {
  if (playsToday(call) <= 0) throw Refusal{kNoPlaysLeft, "You have no plays left today."};
  call.player().add("baozipu.plays", -1);
  return call.data();
});

}  // namespace
}  // namespace standin

// The bun shop: a claim uses up one of the day's plays, none is paid once they are used up, and a new day brings the
// day's plays ("perDay") again. A game pays the award of the last chest that its score reached on the bar, whose steps
// the info answer writes, or the award of a game that reached none ("chests" of the state, from none to the third).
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
  const int score = call.args[1].toInt();
  int reached = 0;
  for (const Value& step : call.data("BaoziService.getInfo")["physical"]) reached += score >= step.toInt() ? 1 : 0;
  return Value::object({{"drop", call.player().get(concat("baozipu.chests.", reached))}});
});

}  // namespace
}  // namespace standin

// The alliance's notice is the alliance's, not the leader's: every member reads the one the leader saved.
#include "standin/Handler.h"
#include "standin/Player.h"

namespace standin {
namespace {

const Handler kNotice("AllianceService.updateAffiche", [](Call& call) -> Value {
  const Value answer = call.expand(call.data());
  const int alliance = call.player().get("alliance.id").toInt();
  if (alliance == 0 || call.args[1].toInt() != alliance) return answer;
  for (Player* other : call.others()) {
    if (other->get("alliance.id").toInt() == alliance) other->set("alliance.notice", call.args[2]);
  }
  return answer;
});

}  // namespace
}  // namespace standin

/*
 * Looks for a typed name, compared as text, in the caller himself, then in the other players, then
 * in the lists that the caller's state and the alliance's answer hold, and stops at the first
 * match.
 */
#include "standin/PlayerNames.h"

#include "standin/Handler.h"

namespace standin {

bool hasPlayerNamed(Call& call, const Value& name) {
  const auto named = [&name](const Value& each) { return each.toString() == name.toString(); };
  if (named(call.player().get("user_info.zm_name"))) return true;
  for (const Player* other : call.others()) {
    if (named(other->get("user_info.zm_name"))) return true;
  }
  for (const auto& [key, each] : call.player().get("names").entries()) {
    if (named(each)) return true;
  }
  for (const Value& each : call.player().get("acquaintances")) {
    if (named(each["name"])) return true;
  }
  for (const Value& each : call.data("FlowerService.getAllianceMember")["members"]) {
    if (named(each)) return true;
  }
  return false;
}

}  // namespace standin

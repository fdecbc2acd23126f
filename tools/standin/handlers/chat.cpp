// The alliance channel: a line goes over the push socket to every member of the speaker's alliance, himself among
// them, and an ally answers it.
#include "standin/Handler.h"
#include "standin/Player.h"

namespace standin {
namespace {

const Handler kAllianceChat("AllianceService.memberChat", [](Call& call) -> Value {
  std::vector<Player*> members = {&call.player()};
  const int alliance = call.player().get("alliance.id").toInt();
  for (Player* other : call.others()) {
    if (alliance != 0 && other->get("alliance.id").toInt() == alliance) members.push_back(other);
  }
  const auto say = [&](const Value& uid, const Value& name, const Value& text) {
    const Value line =
        Value::object({{"chat_type", "tongmeng"}, {"user_id", uid}, {"nick_name", name}, {"chat_con", text}});
    for (const Player* member : members) call.pushTo(*member, line, "SYS_MSG");
  };
  say(call.player().id(), call.player().get("user_info.zm_name"), call.args[1]);
  say(30001, "Red Lotus", "Well said!");
  return Value::list();
});

}  // namespace
}  // namespace standin

// The alliance channel: a line comes back over the push socket, and an ally answers it.
#include "standin/Handler.h"
#include "standin/Player.h"

namespace standin {
namespace {

const Handler kAllianceChat("AllianceService.memberChat", [](Call& call) -> Value {
  const auto say = [&](const Value& uid, const Value& name, const Value& text) {
    call.push(Value::object({{"chat_type", "tongmeng"}, {"user_id", uid}, {"nick_name", name}, {"chat_con", text}}),
              "SYS_MSG");
  };
  say(call.player().id(), call.player().get("user_info.zm_name"), call.args[1]);
  say(30001, "Red Lotus", "Well said!");
  return Value::list();
});

}  // namespace
}  // namespace standin

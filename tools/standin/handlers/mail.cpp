// The mail in the list "mail", whose entries hold a row and its content in one.
#include "platform/data/Strings.h"
#include "standin/Drops.h"
#include "standin/Handler.h"
#include "standin/Player.h"
#include "standin/PlayerNames.h"

namespace standin {
namespace {

constexpr char kWholeAlliance[] = "*1";
constexpr int kNoSuchPlayer = 1;

std::string pathOfMail(const Call& call) {
  const std::string path = call.player().find(call.args[2].toBool() ? "announcements" : "mail", "id", call.args[1]);
  if (path.empty()) throw Refusal{1, "That mail is gone."};
  return path;
}

const Handler kRead("MsgService.getMsgInfo", [](Call& call) -> Value {
  const std::string path = pathOfMail(call);
  call.player().set(path + ".read", 1);
  return Value::object({{"result", call.player().get(path)}});
});

const Handler kReceive("MsgService.receiveAward", [](Call& call) -> Value {
  Player& player = call.player();
  const std::string path = pathOfMail(call);
  if (player.get(path + ".can_receive").toInt() != 1) throw Refusal{1, "There is nothing to receive."};
  player.set(path + ".can_receive", 0);
  // All that the mail holds, balances and items alike, as its pop-up tells it.
  drops::move(call, player.get(path + ".drop_info"));
  return Value::list();
});

// A letter goes to a player of the name typed, or to the whole alliance; one to a name that nobody has is refused in
// words, as the flowers refuse it, and costs nothing.
const Handler kSend("MsgService.newMsg", [](Call& call) -> Value {
  if (call.args[1].toString() != kWholeAlliance && !hasPlayerNamed(call, call.args[1]))
    throw Refusal{kNoSuchPlayer, "No player goes by that name."};
  return call.data();
});

const Handler kDelete("MsgService.delMsg", [](Call& call) -> Value {
  for (const int id : splitInts(call.args[1].toString(), ",")) {
    if (const std::string path = call.player().find("mail", "id", id); !path.empty()) call.player().erase(path);
  }
  return Value::list();
});

}  // namespace
}  // namespace standin

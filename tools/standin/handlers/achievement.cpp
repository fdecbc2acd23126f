// Achievements: building a look marks it the one in use on its building, and claiming marks it claimed and gives
// its rewards. The entries are the state's, in either wing's list.
#include "standin/Drops.h"
#include "standin/Handler.h"
#include "standin/Player.h"

namespace standin {
namespace {

// The path of the entry with this id, or "" when no list holds it.
std::string entryPath(const Player& player, int id, std::string* nodePath = nullptr) {
  for (const char* list : {"achieve.build", "achieve.commend"}) {
    const Value nodes = player.get(list);
    for (size_t n = 0; n < nodes.size(); ++n)
      for (size_t i = 0; i < nodes[n]["info"].size(); ++i)
        if (nodes[n]["info"][i]["achieve_id"].toInt() == id) {
          const std::string node = std::string(list) + "." + std::to_string(n);
          if (nodePath) *nodePath = node;
          return node + ".info." + std::to_string(i);
        }
  }
  return "";
}

const Handler kBuild("AchieveService.build", [](Call& call) -> Value {
  Player& player = call.player();
  std::string node;
  const std::string entry = entryPath(player, call.args[1].toInt(), &node);
  if (entry.empty() || player.get(entry + ".is_completed").toInt() != 1) throw Refusal{1, "Not completed yet."};
  // A second argument changes the portrait, which the portrait category's commendation allows.
  if (call.args.size() > 2) {
    player.set("user_info.zm_icon_id", call.args[2].toString());
    return Value::object({});
  }
  // A commendation is worn as the title: one at a time, whatever its category.
  if (node.starts_with("achieve.commend")) {
    const Value nodes = player.get("achieve.commend");
    for (size_t n = 0; n < nodes.size(); ++n)
      if (nodes[n]["node"].toInt() != 300)
        for (size_t i = 0; i < nodes[n]["info"].size(); ++i)
          player.set("achieve.commend." + std::to_string(n) + ".info." + std::to_string(i) + ".is_used", 0);
  }
  for (size_t i = 0; i < player.get(node + ".info").size(); ++i)
    player.set(node + ".info." + std::to_string(i) + ".is_used", 0);
  player.set(entry + ".is_used", 1);
  return Value::object({});
});

const Handler kReceive("AchieveService.receive", [](Call& call) -> Value {
  Player& player = call.player();
  const std::string entry = entryPath(player, call.args[1].toInt());
  if (entry.empty() || player.get(entry + ".is_completed").toInt() != 1 ||
      player.get(entry + ".is_received").toInt() == 1)
    throw Refusal{1, "Nothing to claim."};
  player.set(entry + ".is_received", 1);
  return Value::object({{"info", Value::object({{"drop_info", drops::move(call, player.get(entry + ".drop_info"))}})}});
});

}  // namespace
}  // namespace standin

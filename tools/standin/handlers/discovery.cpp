// The hill exploration: a walk starts the exploration of its hill and meets the next event that the sample lists for
// it; a choice answers with the outcome that the sample gives that event and choice; the end leaves the hill idle.
// Refusals, such as 106 for a choice, are scripted by the journeys.
#include "standin/Handler.h"

namespace standin {
namespace {

std::string hillPath(Call& call, const Value& id) {
  const std::string path = call.player().find("valley.hills", "hill_id", id);
  if (path.empty()) throw Refusal{1, "No such hill."};
  return path;
}

const Handler kFind("PetService.find", [](Call& call) -> Value {
  Player& player = call.player();
  const std::string hill = hillPath(call, call.args[1]);
  const int choice = call.args[2].toInt();
  if (choice == 0) {
    player.set(hill + ".in_find", 1);
    const Value walks = player.get("discovery.walks." + call.args[1].toString());
    if (walks.empty()) throw Refusal{1, "Nothing lives on this hill."};
    const int index = static_cast<int>(player.add("discovery.walked", 1)) - 1;
    const Value event = walks[index % static_cast<int>(walks.size())];
    player.set(hill + ".now_event", event);
    return Value::object({{"event_info", Value::object({{"choice", 0}, {"info", event}})}});
  }
  const std::string event = player.get(hill + ".now_event").toString();
  const Value outcome = player.get("discovery.outcomes." + event + "." + std::to_string(choice));
  if (outcome.isNull()) throw Refusal{1, "No such choice."};
  for (const Value& cost : outcome["cost"]) {
    if (cost.has("cost_silver")) call.pay("silver", cost["cost_silver"].toNumber());
  }
  player.set(hill + ".now_event", 0);
  return Value::object({{"event_info", merged(outcome, Value::object({{"choice", choice}}))}});
});

const Handler kFinish("PetService.finishFind", [](Call& call) -> Value {
  Player& player = call.player();
  const std::string hill = hillPath(call, call.args[1]);
  player.set(hill + ".in_find", 0);
  player.set(hill + ".now_event", 0);
  player.set(hill + ".fight_npc_count", 0);
  return Value::object({{"ok", 1}});
});

}  // namespace
}  // namespace standin

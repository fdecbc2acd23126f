// The events: a reward is claimed from the state that the event's details show, and a claimed one stays claimed, so
// that its next details, the events' list and a second claim all know it. An exchange stays open for another round.
#include "standin/Drops.h"
#include "standin/Handler.h"

namespace standin {
namespace {

// The states of a reward, as the details show them.
constexpr int kClaimed = 0, kClaimable = 2;
constexpr int kNotClaimable = 1;

std::string eventPath(const Value& serial) { return concat("activity.", serial.toString()); }

bool anyClaimable(const Value& event) {
  for (const Value& reward : event["reward_list"]) {
    if (reward["get_reward"].toInt() == kClaimable) return true;
  }
  return false;
}

const Handler kClaim("ActivityYunYingService.getReward", [](Call& call) -> Value {
  Player& player = call.player();
  const std::string event = eventPath(call.args[1]);
  const std::string path = player.find(event + ".reward_list", "id", call.args[2]);
  if (path.empty() || player.get(path + ".get_reward").toInt() != kClaimable)
    throw Refusal{kNotClaimable, "Nothing to claim."};
  const Value reward = player.get(path);
  // An exchange's price and question are written by its row.
  if (reward["is_special"].toBool()) return call.data();
  const Value drops = reward["drop"]["drop"];
  drops::move(call, drops);
  player.set(path + ".get_reward", kClaimed);
  return Value::object({{"reward", Value::object({{"drop", drops}})},
                        {"get_reward", anyClaimable(player.get(event)) ? kClaimable : kClaimed},
                        {"reward_info", Value::object({{call.args[2].toString(), kClaimed}})}});
});

// An event whose rewards are all claimed no longer glows in the list.
const Handler kList("ActivityYunYingService.activityList", [](Call& call) -> Value {
  Value answer = call.data();
  Value::List events;
  for (Value entry : answer["list"]) {
    const Value event = call.player().get(eventPath(entry["serial_num"]));
    if (event.has("reward_list") && entry["get_reward"].toInt() == kClaimable && !anyClaimable(event))
      entry.set("get_reward", kClaimed);
    events.push_back(std::move(entry));
  }
  answer.set("list", Value(std::move(events)));
  return answer;
});

}  // namespace
}  // namespace standin

// The events: a reward is claimed from the state that the event's details show, and a claimed one stays claimed, so
// that its next details, the events' list and a second claim all know it. An exchange stays open for another round
// where its answer says so.
// An event that keeps its end ("left": the seconds that it has left when the player first meets it; "lasts": how long
// it runs in all) states its period from that end and takes no claim past it: what was not claimed can then only be
// viewed.
#include <ctime>

#include "standin/Drops.h"
#include "standin/Handler.h"

namespace standin {
namespace {

// The states of a reward, as the details show them.
constexpr int kClaimed = 0, kViewOnly = 1, kClaimable = 2;
constexpr int kNotClaimable = 1;

std::string eventPath(const Value& serial) { return concat("activity.", serial.toString()); }

// The end of the event at that path, in seconds since 1970; 0 for one that keeps none.
double endOf(Call& call, const std::string& event) { return call.deadline(event + ".left"); }

bool hasEnded(Call& call, const std::string& event) {
  const double end = endOf(call, event);
  return end > 0 && call.now() >= end;
}

// A moment as the details write it: "Dec 31 23:59".
std::string dateText(double seconds) {
  const auto time = static_cast<std::time_t>(seconds);
  std::tm date{};
  gmtime_r(&time, &date);
  static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  char clock[8];
  std::strftime(clock, sizeof clock, "%H:%M", &date);
  return concat(kMonths[date.tm_mon], " ", date.tm_mday, " ", clock);
}

// The event as its details show it now: its period from its end, and past that end nothing left to claim.
Value eventNow(Call& call, const std::string& path) {
  Value event = call.player().get(path);
  const double end = endOf(call, path);
  if (end <= 0) return event;
  const std::string from = dateText(end - event["lasts"].toNumber());
  const std::string until = dateText(end);
  event.set("start_time", from).set("start_getreward_time", from);
  event.set("end_time", until).set("end_getreward_time", until);
  if (call.now() < end) return event;
  Value::List rewards;
  for (Value reward : event["reward_list"]) {
    if (reward["get_reward"].toInt() == kClaimable) reward.set("get_reward", kViewOnly);
    rewards.push_back(std::move(reward));
  }
  return event.set("reward_list", Value(std::move(rewards)));
}

bool anyClaimable(const Value& event) {
  for (const Value& reward : event["reward_list"]) {
    if (reward["get_reward"].toInt() == kClaimable) return true;
  }
  return false;
}

const Handler kDetails("ActivityYunYingService.getInfo", [](Call& call) -> Value {
  Value answer = call.data();
  return answer.set("result", eventNow(call, eventPath(call.args[1])));
});

const Handler kClaim("ActivityYunYingService.getReward", [](Call& call) -> Value {
  Player& player = call.player();
  const std::string event = eventPath(call.args[1]);
  if (hasEnded(call, event)) throw Refusal{kNotClaimable, "The event has ended."};
  const std::string path = player.find(event + ".reward_list", "id", call.args[2]);
  if (path.empty() || player.get(path + ".get_reward").toInt() != kClaimable)
    throw Refusal{kNotClaimable, "Nothing to claim."};
  const Value reward = player.get(path);
  // An exchange's price and question are written by its answer, and what the answer says of each row is kept.
  if (reward["is_special"].toBool()) {
    Value answer = call.data();
    for (const auto& [id, state] : answer["reward_info"].entries()) {
      const std::string row = player.find(event + ".reward_list", "id", Value(std::stoi(id)));
      if (!row.empty()) player.set(row + ".get_reward", state);
    }
    return answer;
  }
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
    const Value event = eventNow(call, eventPath(entry["serial_num"]));
    if (event.has("reward_list") && entry["get_reward"].toInt() == kClaimable && !anyClaimable(event))
      entry.set("get_reward", kClaimed);
    events.push_back(std::move(entry));
  }
  answer.set("list", Value(std::move(events)));
  return answer;
});

}  // namespace
}  // namespace standin

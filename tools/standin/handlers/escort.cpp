// The escort keeps the cart that the player sent in "escort.road": its grade, its guard and its load, with the time
// left to its arrival as a clock that runs from the departure. The road shows that cart among the others; finishing
// at once for gold, or the road's answer once the time is out, hands the load over, ends the escort and tells the
// road that the cart has arrived, counts it for the day's task of escorts, and the agency offers the next cart. The
// escort log tells of the last escort sent: when it set out and, once it has arrived, the load that it brought in.
#include <ctime>

#include "standin/DailyTasks.h"
#include "standin/Handler.h"

namespace standin {
namespace {

constexpr char kRoad[] = "escort.road";
constexpr char kLeft[] = "escort.road.sec";
constexpr char kLast[] = "escort.last";  // The last escort that arrived, as the log tells it.
constexpr int kRunning = 2;
constexpr int kOnTheRoad = 3;   // The own escort's type once it has set out.
constexpr int kLeaves = 104;    // The road's push that takes a cart off it.
constexpr int kArrived = 106;   // The road's push that says the cart has arrived.
constexpr int kCartsAsked = 2;  // As the daily tasks' table writes it.

bool running(const Player& player) {
  return player.get("escort.status").toInt() == kRunning && player.get(kRoad).isObject();
}

// The name of the guard of that grade, as the agency lists him.
Value guardName(Call& call, int color) {
  for (const Value& guard : call.data("BiaojuService.myBiaoju")["help"]) {
    if (guard["color"].toInt() == color) return guard["name"];
  }
  return Value("");
}

// The own escort as the road's top bar reads it; a finished one has no time left.
Value ownEscort(Call& call, bool finished) {
  const Value road = call.player().get(kRoad);
  Value record = Value::object();
  for (const char* key : {"hijack_me_num", "hijack_num", "hijack_cd_time", "income", "income_credit", "events"}) {
    if (!road[key].isUndefined()) record.set(key, road[key]);
  }
  record.set("type", kOnTheRoad);
  record.set("sec", finished ? 0.0 : call.secondsLeft(kLeft));
  return record;
}

// The player's cart among the others on the road.
Value ownCart(Call& call) {
  const Player& player = call.player();
  const Value road = player.get(kRoad);
  return Value::object({{"uid", player.id()},
                        {"car_color", road["car_color"]},
                        {"help_name", road["help_name"]},
                        {"help_color", road["help_color"]},
                        {"tips", Value::object({{"zm_name", player.get("user_info.zm_name")},
                                                {"level", player.get("user_info.level")},
                                                {"income", road["income"]},
                                                {"income_credit", road["income_credit"]},
                                                {"hijack_me_num", road["hijack_me_num"]},
                                                {"alliance_name", ""},
                                                {"sec", 0}})}});
}

// The cart has arrived: its load is the player's, the escort is over and the agency offers the next cart.
Value arrive(Call& call) {
  Player& player = call.player();
  const Value record = ownEscort(call, true);
  player.add("user_info.silver", record["income"].toNumber());
  player.add("user_info.credit", record["income_credit"].toNumber());
  player.set("escort.status", 0);
  player.set("escort.my_biaoju", player.get("escort.next"));
  player.set(kLast, Value::object({{"silver", record["income"]},
                                   {"credit", record["income_credit"]},
                                   {"start", player.get(kRoad)["start"]},
                                   {"events", record["events"]}}));
  player.erase(kRoad);
  player.erase(std::string("clocks.") + kLeft);
  daily::count(player, daily::kCartsEscorted, kCartsAsked);
  call.push(
      Value::object({{"cmd", "ref_biaoju"}, {"content", Value::object({{"op", kLeaves}, {"uid", player.id()}})}}));
  call.push(Value::object({{"cmd", "ref_biaoju"}, {"content", Value::object({{"op", kArrived}})}}));
  return record;
}

bool timeIsOut(Call& call) { return running(call.player()) && call.secondsLeft(kLeft) <= 0; }

const Handler kSubmit("BiaojuService.submitBiaoju", [](Call& call) -> Value {
  Player& player = call.player();
  if (player.get("escort.status").toInt() == kRunning) throw Refusal{1, "Your cart is already on the road."};
  const Value offer = player.get("escort.my_biaoju");
  const int guard = offer["help_npc_color"].toInt();
  player.set(kRoad, Value::object({{"car_color", offer["sys_car_id"]},
                                   {"help_color", guard},
                                   {"help_name", guard > 0 ? guardName(call, guard) : Value("")},
                                   {"income", offer["income"]},
                                   {"income_credit", offer["income_credit"]},
                                   {"hijack_me_num", 0},
                                   {"hijack_num", 0},
                                   {"hijack_cd_time", 0},
                                   {"events", Value::list({})},
                                   {"start", call.now()}}));
  call.setClock(kLeft, player.get("escort.lasts").toNumber());
  player.set("escort.status", kRunning);
  return Value::object();
});

// The others' carts as the sample writes them, and the player's own while it is under way. Once its time is out the
// cart has arrived: it leaves the road and its load is handed over.
const Handler kGoList("BiaojuService.goList", [](Call& call) -> Value {
  Value answer = call.data();
  if (timeIsOut(call)) return answer.set("my_biaoju", arrive(call));
  // The road opened with no escort of the player's: nothing of his on it, and nothing to finish.
  if (!running(call.player())) return answer.set("my_biaoju", ownEscort(call, true));
  Value::List list;
  for (const Value& cart : answer["list"]) list.push_back(cart);
  list.push_back(ownCart(call));
  answer.set("list", Value(std::move(list)));
  return answer.set("my_biaoju", ownEscort(call, false));
});

const Handler kNeedGold("BiaojuService.finishNeedGold", [](Call& call) -> Value {
  if (!running(call.player()) || timeIsOut(call)) throw Refusal{1, "Your escort has ended."};
  return call.data();
});

const Handler kFinish("BiaojuService.finish", [](Call& call) -> Value {
  if (!running(call.player()) || timeIsOut(call)) throw Refusal{1, "Your escort has ended."};
  call.pay("gold", call.data("BiaojuService.finishNeedGold")["need_gold"].toNumber());
  return Value::object({{"my_biaoju", arrive(call)}});
});

// A moment as the log writes when an escort set out: "Mar 16 12:00".
std::string startText(const Value& seconds) {
  const auto time = static_cast<std::time_t>(seconds.toNumber());
  std::tm date{};
  gmtime_r(&time, &date);
  char text[24];
  std::strftime(text, sizeof text, "%b %e %H:%M", &date);
  return text;
}

// The log of an escort: when it set out and what it brought in, with the robberies of its cart as losses.
Value logOf(Value answer, const Value& start, double silver, double credit, const Value& robberies) {
  Value::List lost;
  for (const Value& robbery : robberies) lost.push_back(robbery);
  Value log = answer["biaoju_log"].isObject() ? answer["biaoju_log"] : Value::object({{"zd", Value::list({})}});
  log.set("bd", Value(std::move(lost)));
  answer.set("biaoju_log", log);
  return answer.set("biaoju", Value::object({{"silver", silver},
                                             {"credit", credit},
                                             {"start_time", start.isNumber() ? startText(start) : ""}}));
}

// The escort under way has brought in nothing yet; one that has arrived brought in its load. Before any escort the
// log is empty.
const Handler kLog("BiaojuService.biaojuLog", [](Call& call) -> Value {
  if (timeIsOut(call)) arrive(call);
  const Player& player = call.player();
  if (running(player)) {
    const Value road = player.get(kRoad);
    return logOf(call.data(), road["start"], 0, 0, road["events"]);
  }
  const Value last = player.get(kLast);
  if (!last.isObject()) return logOf(call.data(), Value(), 0, 0, Value::list({}));
  return logOf(call.data(), last["start"], last["silver"].toNumber(), last["credit"].toNumber(), last["events"]);
});

}  // namespace
}  // namespace standin

// Training moves one of the player's "disciples" on by flat amounts: level, aptitude, mind-state, stars and name.
#include "platform/data/Strings.h"
#include "standin/Handler.h"
#include "standin/Power.h"

namespace standin {
namespace {

constexpr int kGoldQuality = 7;
constexpr int kTopRate = 3;
// Experience gained is the plan's number times this times the count, so plan 2 taken three times
// gives 72000.
constexpr int kExpAPlanNumber = 12000;
constexpr int kMindExpAUse = 100;
constexpr int kMindExpALevel = 200;

// The disciple whom a request names after the player's id.
class Trainee {
 public:
  // The path is looked up once and kept, so no disciple may be removed from the list while a
  // Trainee is in use. An unknown id is refused here, before a handler has charged or changed
  // anything through it.
  explicit Trainee(Call& call) : player_(call.player()), path_(player_.find("disciples", "id", call.args[1])) {
    if (path_.empty()) throw Refusal{1, "He is not your disciple."};
  }

  // Reads the player's data on each call, so an answer built after a change shows that change.
  Value record() const { return player_.get(path_); }
  int get(const std::string& key) const { return valueAt(record(), key).toInt(); }
  void set(const std::string& key, Value value) { player_.set(concat(path_, ".", key), std::move(value)); }
  void add(const std::string& key, int change) { set(key, get(key) + change); }

  // Each stat grows by a share of its present value, so repeated calls compound. The division
  // drops the fraction: at 2 percent a stat of 50 gains 1, while one of 49 gains nothing.
  void strengthen(int percent) {
    for (const char* stat : {"hp", "attack", "defense", "shenfa", "bone", "in_force"})
      add(stat, get(stat) * percent / 100);
  }

  void gainStar() {
    // Comes before the first change, so a refused star leaves the disciple as he was.
    if (get("rate") >= kTopRate) throw Refusal{1, "He has all his stars."};
    add("rate", 1);
    set("pro_rate", 0);
    // Adding the value to itself doubles what the next star takes: 100 becomes 200.
    add("grow_rate_info.max", get("grow_rate_info.max"));
    strengthen(10);
  }

 private:
  Player& player_;
  // Never empty once the constructor has returned.
  const std::string path_;
};

const Handler kTrain("LianGongService.insertSchedule", [](Call& call) {
  Trainee trainee(call);
  const int plan = call.args[2].toInt();
  const int count = call.args[4].toInt();
  // Plans count from 1, the list from 0.
  const Value price = call.data("LianGongService.getScheduleInfo")[1][plan - 1]["resource"];
  call.pay("social_exp", price["social"].toNumber() * count);
  call.pay("gold", price["gold"].toNumber() * count);

  trainee.add("exp", plan * kExpAPlanNumber * count);
  // Reads the level anew on each call, so the price rises as the loop below lifts him: 2080 at
  // level 10, 2500 at level 11.
  const auto need = [&] { return trainee.get("level") * trainee.get("level") * 20 + 80; };
  // One request can bring several levels, but none beyond the player's own; experience left over
  // stays with him. From level 10 with 12000, he pays 2080, 2500, 2960 and 3460 and stops at level
  // 14 with 1000, if the player's level allows it.
  while (trainee.get("exp") >= need() && trainee.get("level") < call.player().get("user_info.level").toInt()) {
    // The experience goes first, because need() depends on the level: raised first, he would pay
    // the next level's price.
    trainee.add("exp", -need());
    trainee.add("level", 1);
    trainee.strengthen(2);
  }
  power::push(call);  // A level gained strengthens him, and the line-up's power with him.
  // Called after both payments, so the answer carries the balances that remain.
  const auto rest = [&](const char* balance) {
    return Value::object({{"rest", call.player().get("user_info")[balance]}});
  };
  return Value::object({{"user_npc_id", call.args[1]},
                        {"user_info", trainee.record()},
                        {"consume", Value::object({{"silver", rest("silver")},
                                                   {"social", rest("social_exp")},
                                                   {"wuhun", rest("action_exp")},
                                                   {"gold", rest("gold")}})}});
});

const Handler kRefine("LianGongService.refineGrowRate", [](Call& call) {
  Trainee trainee(call);
  const Value status = trainee.record()["grow_rate_info"];
  const bool forSouls = call.args[2].toInt() == 1;
  const int count = call.args[3].toInt();
  const int cost = status[forSouls ? "pro_cost" : "pro_cost_gold"].toInt() * count;
  if (!forSouls) {
    call.pay("gold", cost);
  } else if (call.player().add(concat("hall.souls.resource", status["res_type"]), -cost) < 0) {
    throw Refusal{1, "You need more hero souls."};
  }

  Value answer = status;
  trainee.add("pro_rate", status["pro_update"].toInt() * count);
  // Progress past the mark is not carried over, as gainStar() sets it to 0: with a mark of 100, 95
  // and 20 more give a star and leave 0. Only then does the answer include the whole record.
  if (trainee.get("pro_rate") >= status["max"].toInt()) {
    trainee.gainStar();
    answer.set("user_info", trainee.record());
    power::push(call);
  }
  return merged(answer, Value::object({{"user_npc_id", call.args[1]},
                                       {"grow_rate", trainee.get("rate")},
                                       {"pro_grow_rate", trainee.get("pro_rate")},
                                       {"cost_type", call.args[2]},
                                       {"cost_type_value", cost}}));
});

const Handler kMindState("XinfaService.upgradeXinjing", [](Call& call) {
  Trainee trainee(call);
  const bool forSpirit = call.args[2].toInt() == 1;
  const int count = call.args[3].toInt();
  const Value prices =
      call.data("DiziService.getInfo")[trainee.get("colors") == kGoldQuality ? "xinjing_gold" : "xinjing"];
  const int cost = prices[forSpirit ? "wuhun" : "gold"]["cost"].toInt() * count;
  call.pay(forSpirit ? "action_exp" : "gold", cost);

  trainee.add("xinjing.xinjing_exp", kMindExpAUse * count);
  // The mark grows with the mind level, 600 at level 3. A request raises one level at most, and
  // the count starts again from 0.
  if (trainee.get("xinjing.xinjing_exp") >= trainee.get("xinjing.xinjing_level") * kMindExpALevel) {
    trainee.set("xinjing.xinjing_exp", 0);
    trainee.add("xinjing.xinjing_level", 1);
  }
  // The client's mind-state entry also carries two numbers that the record keeps under "xinfa", so
  // they are joined to it here.
  const Value mind = trainee.record()["xinjing"]
                         .set("max_xinfa", trainee.get("xinfa.max_xinfa"))
                         .set("valid_xinfa", trainee.get("xinfa.valid_xinfa"));
  return Value::object({{"user_npc_id", call.args[1]}, {"type", call.args[2]}, {"cost", cost}, {"xinfa", mind}});
});

const Handler kStarRise("DiziService.refineGoldGrowRate", [](Call& call) {
  // The arguments from the third on name the disciples given up; ids not found are passed over.
  // They go before the Trainee is made, since it keeps the path it finds.
  for (size_t spent = 2; spent < call.args.size(); ++spent) {
    const std::string path = call.player().find("disciples", "id", call.args[spent]);
    if (!path.empty()) call.player().erase(path);
  }
  Trainee trainee(call);
  trainee.gainStar();
  power::push(call);
  return Value::object({{"user_npc_id", call.args[1]},
                        {"grow_rate", trainee.get("rate")},
                        {"pro_grow_rate", 0},
                        {"user_info", trainee.record()}});
});

const Handler kRename("LianGongService.rename", [](Call& call) {
  Trainee(call).set("user_npc_name", call.args[2]);
  return Value::list();
});

}  // namespace
}  // namespace standin

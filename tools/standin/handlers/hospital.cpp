// The clinic keeps the player's needles, elixirs, pills, energy and six acupoints in "clinic", and moves them by
// flat amounts: a level spans 100 experience a quality, 21 levels make a quality full.
#include <algorithm>
#include <cmath>

#include "platform/data/Strings.h"
#include "standin/Handler.h"

namespace standin {
namespace {

// Turns stored clinic counters into the answers of six calls, and writes the changes back to the
// player. A Point is a short-lived copy: handlers read it with pointOf(), change it and save it
// with store(), which caps its experience. Needles pay for acupuncture, whose outcomes raise
// acupoints or fill the energy; full hundreds of energy are drawn as elixirs, and elixirs are
// poured back into acupoints. Level, bonus and fullness are never stored but worked out from
// quality and experience at each reading. Refusals over a missing medicine, too few needles,
// elixirs or energy are thrown before anything is spent.
constexpr int kPoints = 6;
constexpr int kLastLevel = 21;
constexpr int kLastQuality = 10;
constexpr int kFullEnergy = 100;
constexpr int kDay = 86400;
constexpr int kPillPrice = 20;
constexpr int kQuickFactor = 3;

std::string pointPath(int index) { return concat("clinic.points.", index); }

int node(int index) { return (index + 1) * 1000; }
int pointId(int index) { return 500 + index + 1; }

// The index of the acupoint with that id, or of the first.
int indexOfPoint(const Value& id) {
  // Undoes pointId(): 503 gives index 2, while 0 or 507 falls outside the six and gives 0.
  const int index = id.toInt() - 501;
  return index >= 0 && index < kPoints ? index : 0;
}

// One acupoint's progress. Experience counts from the start of the current quality, not over the
// acupoint's whole life. At quality 2 a level spans 200, so 450 experience is level 3, and the cap
// of 4000 is exactly where level 21 begins. Quality must be at least 1, since level() divides by
// the span.
struct Point {
  int quality;
  int exp;

  int span() const { return quality * 100; }
  int cap() const { return (kLastLevel - 1) * span(); }
  int level() const { return std::min(kLastLevel, exp / span() + 1); }
  bool full() const { return level() == kLastLevel; }
};

// The clamp makes a missing or zero quality count as 1, which keeps the span from being zero.
Point pointOf(const Player& player, int index) {
  const Value record = player.get(pointPath(index));
  return {std::clamp(record["quality"].toInt(), 1, kLastQuality), record["exp"].toInt()};
}

// Experience over the cap is dropped, not carried into the next quality, so a full acupoint waits
// at level 21 for a separate step to raise it.
void store(Player& player, int index, const Point& point) {
  player.set(pointPath(index) + ".quality", point.quality);
  player.set(pointPath(index) + ".exp", std::min(point.exp, point.cap()));
}

// Each acupoint strengthens its own attribute and the next one, and the last wraps round: index 5
// gives attributes 6 and 1. The divisions drop remainders, so quality 2 at level 9 adds 4 + 2 = 6
// percent and 2 + 1 = 3 percent.
Value bonus(int index, int quality, int level) {
  const int first = index + 1;
  const int second = (index + 1) % kPoints + 1;
  return Value::object({{"attr", Value::list({first, second})},
                        {"add_percent", Value::list({quality * 2 + level / 4, quality + level / 7})}});
}

// The preview in next_attr is the bonus at level 1 of the following quality; at the last quality
// it stays an empty list.
Value acupoint(int index, const Point& point) {
  Value next = Value::list();
  if (point.quality < kLastQuality) {
    next = bonus(index, point.quality + 1, 1);
    next.set("quality", point.quality + 1).set("level", 1);
  }
  return Value::object({{"node", node(index)},
                        {"point_id", pointId(index)},
                        {"quality", point.quality},
                        {"is_full", point.full() ? 1 : 0},
                        {"need_yuandan", point.quality * 10},
                        {"next_attr", next}});
}

Value effect(int index, const Point& point) {
  const int level = point.level();
  const bool last = level == kLastLevel;
  Value entry = bonus(index, point.quality, level);
  // diff_exp is the progress inside the current level: 450 experience at quality 2 is level 3 with
  // 450 - 400 = 50 of the 200 needed. At the last level both figures are 0, as no further level
  // exists.
  return entry.set("book_node_id", node(index))
      .set("level", level)
      .set("need_exp", last ? 0 : point.span())
      .set("diff_exp", last ? 0 : point.exp - (level - 1) * point.span())
      .set("cur_exp", point.exp);
}

// An end time already past gives 0 rather than a negative number, and is_alert in getInfo relies
// on that.
int pillTimeLeft(Call& call) {
  return std::max(0, call.player().get("clinic.pillEnd").toInt() - static_cast<int>(call.now()));
}

const Handler kInfo("AcupointService.getInfo", [](Call& call) {
  Player& player = call.player();
  Value answer = call.data();
  Value points = Value::list();
  Value effects = Value::list();
  for (int i = 0; i < kPoints; ++i) {
    points.push(acupoint(i, pointOf(player, i)));
    effects.push(effect(i, pointOf(player, i)));
  }
  // can_get_yuandan uses the same threshold as getYuandan, so the two must change together.
  const int energy = player.get("clinic.energy").toInt();
  const int left = pillTimeLeft(call);
  return answer.set("tequan", player.get("clinic.tequan"))
      .set("fast_tequan", player.get("clinic.fastTequan"))
      .set("buy_needle_info", Value::object({{"user_cur_needle", player.get("clinic.needles")},
                                             {"user_yueli", player.get("user_info.social_exp")},
                                             {"need_yueli", player.get("clinic.price")}}))
      .set("user_cur_yuandan", player.get("clinic.yuandan"))
      .set("yunhuadan", player.get("clinic.pills"))
      .set("user_info", Value::object({{"energy", energy}, {"yunhuadan_end_time", player.get("clinic.pillEnd")}}))
      .set("can_get_yuandan", energy >= kFullEnergy ? 1 : 0)
      .set("user_acu", points)
      .set("effect", effects)
      .set("yunyang_diff_time", left)
      .set("is_alert", left > 0 ? 1 : 0);
});

const Handler kAcupuncture("AcupointService.acupuncture", [](Call& call) {
  Player& player = call.player();
  const int index = indexOfPoint(call.args[1]);
  const Value medicines = call.data("AcupointService.getInfo")["yaocai"];
  // Points into the local list above, which therefore has to outlive its use. If two entries share
  // an id, the later one is taken.
  const Value* medicine = nullptr;
  for (const Value& entry : medicines) {
    if (entry["id"].toInt() == call.args[2].toInt()) medicine = &entry;
  }
  if (!medicine) throw Refusal{1, "There is no such medicine."};
  const bool quick = call.args[3].toBool();
  const int cost = (*medicine)["need_needle"].toInt() * (quick ? kQuickFactor : 1);
  if (player.get("clinic.needles").toInt() < cost) throw Refusal{1, "Not enough needles."};
  player.add("clinic.needles", -cost);

  const Value outcomes = call.data()["outcomes"];
  // The counter is raised before use, so subtracting 1 starts the rotation at outcome 0. It moves
  // on after a failed treatment too.
  const int turn = static_cast<int>(player.add("clinic.turn", 1)) - 1;
  const Value outcome = outcomes[turn % static_cast<int>(outcomes.size())];
  const int times = (*medicine)["level"].toInt() * (quick ? kQuickFactor : 1);
  Value answer = Value::object({{"result", 1},
                                {"rand_location", node(index)},
                                {"rand_qxq_quality", outcome["quality"].toInt(1)},
                                {"return_status", outcome["status"]},
                                {"return_needle", 0},
                                {"extra_energy", outcome["extra"].toInt()}});
  // A failed treatment gives back the whole cost taken above and leaves the acupoints and energy
  // alone.
  if (outcome["result"].toInt(1) == 0) {
    player.add("clinic.needles", cost);
    return answer.set("result", 0).set("return_needle", cost).set("return_result", Value::list());
  }

  Value results = Value::list();
  // Saves first and reads the acupoint again, so the reported quality and level are those stored
  // after the cap. The reported exp is the amount offered, even where the cap cut it.
  const auto gain = [&](int target, int exp) {
    Point point = pointOf(player, target);
    point.exp += exp;
    store(player, target, point);
    point = pointOf(player, target);
    results.push(
        Value::object({{"acu", node(target)}, {"quality", point.quality}, {"level", point.level()}, {"exp", exp}}));
  };
  const int status = outcome["status"].toInt();
  const int exp = outcome["exp"].toInt() * times;
  // Status 3 turns the experience into energy. Status 1 raises the quality and starts it at no
  // experience. At the last quality status 1 cannot raise anything, so it drops to the final
  // branch, which reports status 2 and gives experience instead.
  if (status == 3) {
    player.add("clinic.energy", exp);
    results.push(Value::object({{"acu", 0}, {"quality", 0}, {"level", 0}, {"exp", exp}}));
  } else if (status == 1 && pointOf(player, index).quality < kLastQuality) {
    store(player, index, {pointOf(player, index).quality + 1, 0});
    results.push(
        Value::object({{"acu", node(index)}, {"quality", pointOf(player, index).quality}, {"level", 1}, {"exp", 0}}));
  } else {
    answer.set("return_status", 2);
    gain(index, exp);
    if (outcome["second"].toBool()) gain((index + 1) % kPoints, exp);
  }
  player.add("clinic.energy", outcome["extra"].toInt());
  return answer.set("return_result", results);
});

const Handler kBuyNeedle("AcupointService.buyNeedle", [](Call& call) {
  Player& player = call.player();
  const int count = call.args[1].toInt();
  // A negative count would make the price below negative as well.
  if (count <= 0) throw Refusal{1, "Buy at least one needle."};
  call.pay("social_exp", count * player.get("clinic.price").toNumber());
  player.add("clinic.needles", count);
  return Value::object(
      {{"user_cur_needle", player.get("clinic.needles")}, {"user_cur_yueli", player.get("user_info.social_exp")}});
});

const Handler kUsePill("AcupointService.useYunhuadan", [](Call& call) {
  Player& player = call.player();
  const int number = call.args[1].toInt();
  const int stock = player.get("clinic.pills").toInt();
  int days = 0;
  // The number means pills while any are in stock, and gold once there are none. With 3 pills,
  // asking for 5 uses 3 and lasts 3 days; with none, 40 gold lasts 40 / 20 = 2 days.
  if (stock > 0) {
    days = std::min(number, stock);
    player.add("clinic.pills", -days);
  } else {
    call.pay("gold", number);
    days = number / kPillPrice;
  }
  if (days <= 0) throw Refusal{1, "Take at least one pill."};
  // Counts from whichever is later, the running end or now: time left is extended, and a lapsed
  // end does not eat into the new days.
  const int from = std::max(player.get("clinic.pillEnd").toInt(), static_cast<int>(call.now()));
  player.set("clinic.pillEnd", from + days * kDay);
  return Value::object({{"yunhuadan_end_time", player.get("clinic.pillEnd")},
                        {"yunhuadan_balance", player.get("clinic.pills")},
                        {"gold_balance", player.get("user_info.gold")}});
});

const Handler kDraw("AcupointService.getYuandan", [](Call& call) {
  Player& player = call.player();
  // Whole hundreds are drawn and the remainder stays: 250 energy gives 2 elixirs and leaves 50.
  const int units = player.get("clinic.energy").toInt() / kFullEnergy;
  if (units <= 0) throw Refusal{1, "The centre holds too little energy."};
  player.add("clinic.energy", -units * kFullEnergy);
  player.add("clinic.yuandan", units);
  return Value::object({{"add_yuandan", units}, {"yuandan_balance", player.get("clinic.yuandan")}});
});

const Handler kPour("AcupointService.useYuandan", [](Call& call) {
  Player& player = call.player();
  const int index = indexOfPoint(call.args[1]);
  const int count = call.args[2].toInt();
  if (count <= 0 || player.get("clinic.yuandan").toInt() < count) throw Refusal{1, "Not enough elixirs."};
  Point point = pointOf(player, index);
  // A full acupoint moves to the next quality with no experience; any other gains 100 an elixir,
  // capped by store(). Reaching the cap therefore never raises the quality in the same call.
  if (point.full()) {
    if (point.quality == kLastQuality) throw Refusal{1, "This acupoint is at its last quality."};
    point = {point.quality + 1, 0};
  } else {
    point.exp += count * 100;
  }
  player.add("clinic.yuandan", -count);
  store(player, index, point);
  return Value::list();
});

}  // namespace
}  // namespace standin

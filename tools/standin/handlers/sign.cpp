// The sign-in panels move the player's "sign" state: a claim signs the day in, a flip spends a flip for points and
// may open a chest, a chest is claimed once, and an offer is bought while purchases are left. The deals alternate
// between the sample's two groups of prizes. What any of them gives is kept.
#include "standin/Drops.h"
#include "standin/Handler.h"

namespace standin {
namespace {

constexpr int kPointsAFlip = 25;

Value info(Player& player) {
  Value content = Value::object();
  for (const char* key : {"days", "can_receive", "drop", "total_days", "total_drop", "max_total"})
    content.set(key, player.get(concat("sign.", key)));
  return content;
}

const Handler kReceive("MonthRewardService.receive", [](Call& call) -> Value {
  Player& player = call.player();
  // This flag is the one guard against a second claim, and it is cleared before anything is given.
  if (player.get("sign.can_receive").toInt() == 0) throw Refusal{1, "Today's reward has been taken."};
  player.set("sign.can_receive", 0);
  player.add("sign.days", 1);
  // The add returns the new total, so today's claim already counts in the test for the extra
  // reward.
  const int total = static_cast<int>(player.add("sign.total_days", 1));
  Value award = Value::object({{"days", drops::move(call, player.get("sign.drop"))}});
  // Every fourth signed day brings the extra reward as well: a total of 7 gives only the day's
  // drop, a total of 8 gives both.
  if (total % 4 == 0) award.set("total_days", drops::move(call, player.get("sign.total_drop")));
  // The panel's state is read after the changes, so the answer shows the day as taken and the
  // raised counts.
  return Value::object({{"info", info(player)}, {"award", award}});
});

// The offers, each with what is left of its time: an offer's clock runs from the first time the player sees it.
Value offers(Call& call) {
  Value::List sale;
  // The entry's key is needed beside its value, because the clock is looked up by the offer's path
  // in the player's state.
  for (const auto& [index, offer] : call.player().get("sign.sale").entries()) {
    Value shown = offer;
    shown.set("last_time", call.secondsLeft(concat("sign.sale.", index, ".last_time")));
    sale.push_back(std::move(shown));
  }
  return Value(std::move(sale));
}

const Handler kShow("MonthRewardService.show", [](Call& call) -> Value {
  Value answer = call.data();
  answer.set("sale", offers(call));
  return answer;
});

const Handler kBuy("MonthRewardService.buy", [](Call& call) -> Value {
  Player& player = call.player();
  const std::string path = player.find("sign.sale", "sale_id", call.args[1]);
  // The empty path is tested first, so no field is read under an offer that was not found.
  if (path.empty() || player.get(path + ".num").toInt() <= 0) throw Refusal{1, "That offer is sold out."};
  if (call.secondsLeft(path + ".last_time") <= 0) throw Refusal{1, "That offer has ended."};
  const double left = call.pay("gold", player.get(path + ".price").toNumber());
  player.add(path + ".num", -1);
  return Value::object({{"gold_balance", left}, {"award", drops::move(call, player.get(path + ".drop"))}});
});

const Handler kDraw("MonthRewardService.getDraw", [](Call& call) -> Value {
  Player& player = call.player();
  if (player.get("sign.draw_times").toInt() <= 0) throw Refusal{1, "No flips left."};
  // Flips count from 1 and choose both the group and the prize. Flip 1 deals group 0 and gives
  // prize 1, flip 2 deals group 1 and gives prize 2, flip 3 deals group 0 again and gives prize 0.
  const int flip = static_cast<int>(player.add("sign.flips", 1));
  player.add("sign.draw_times", -1);
  const int before = player.get("sign.draw_point").toInt();
  const int points = static_cast<int>(player.add("sign.draw_point", kPointsAFlip));
  const Value groups = player.get(concat("sign.groups.", (flip - 1) % 2));
  const int group = flip % 3;
  int opened = 0;
  const Value boxes = player.get("sign.boxes");
  for (int index = 0; index < static_cast<int>(boxes.size()); ++index) {
    const int at = boxes[index]["can_point"].toInt();
    // A box opens only on the flip that carries the points over its mark. With a mark of 50, the
    // flip from 25 to 50 opens it and the one from 50 to 75 leaves it alone; otherwise later flips
    // would turn a claimed box's 2 back into 1. The last box is left out, as getChest judges it by
    // points.
    if (at > before && at <= points && index + 1 < static_cast<int>(boxes.size())) {
      player.set(concat("sign.boxes.", index, ".can_get"), 1);
      opened = boxes[index]["drop_id"].toInt();
    }
  }
  // The type runs in a ring: 1, 2, 3, then 1 again.
  const int next = static_cast<int>(player.get("sign.draw_type").toInt() % 3 + 1);
  player.set("sign.draw_type", next);
  // Here draw_drop is the group that the next flip will deal: after flip 1 it is group 1, which
  // flip 2 then uses.
  return Value::object({{"draw_point", points},
                        {"draw_times", player.get("sign.draw_times")},
                        {"draw_type", next},
                        {"rand_draw", group},
                        {"new_box_id", opened},
                        {"is_extra", 0},
                        {"drop_info", drops::move(call, groups[group])},
                        {"draw_drop", player.get(concat("sign.groups.", flip % 2))}});
});

const Handler kChest("MonthRewardService.getChest", [](Call& call) -> Value {
  Player& player = call.player();
  const std::string path = player.find("sign.boxes", "drop_id", call.args[1]);
  if (path.empty()) throw Refusal{1, "No such chest."};
  const bool last = path == concat("sign.boxes.", player.get("sign.boxes").size() - 1);
  // A chest before the last needs the 1 that a flip over its mark has written, so both an
  // unreached chest at 0 and a claimed one at 2 are refused.
  if (!last && player.get(path + ".can_get").toInt() != 1) throw Refusal{1, "That chest cannot be opened yet."};
  if (last && player.get("sign.draw_point").toInt() < player.get("sign.color.2").toInt())
    throw Refusal{1, "Collect more points first."};
  player.set(path + ".can_get", 2);
  return Value::object(
      {{"drop", drops::move(call, player.get(path + ".drop"))}, {"draw_point", player.get("sign.draw_point")}});
});

}  // namespace
}  // namespace standin

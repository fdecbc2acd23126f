// Forging, washing and transferring move the player's "equipment" along the sample's chains: forging and washing at
// flat prices, a transfer at what the forge page asks for its target.
#include <algorithm>
#include <cmath>

#include "standin/Handler.h"
#include "standin/Power.h"

namespace standin {
namespace {

constexpr int kChain = 1000;
constexpr int kFirstStep = 5;
constexpr int kLastStep = 61;
constexpr int kStepsAGrade = 4;
constexpr int kStepPrice = 200;
constexpr int kMostAtOnce = 25;
constexpr int kWashPositions = 6;

// One piece of the caller's.
class Piece {
 public:
  Piece(Call& call, const Value& id) : player_(call.player()), path_(player_.find("equipment", "id", id)) {
    if (path_.empty()) throw Refusal{1, "You have no such piece."};
  }

  int get(const std::string& key) const { return player_.get(concat(path_, ".", key)).toInt(); }
  void set(const std::string& key, int value) { player_.set(concat(path_, ".", key), value); }

  int step() const { return get("refine_id") % kChain; }
  int refineIdOf(int step) const { return get("refine_id") / kChain * kChain + step; }
  // Each step adds to the piece, and to the disciple wearing it, what its chain's step adds ("forge.steps", as the
  // forge's table writes it and the forge shows it), for every player; the power moves with the wearer's stats.
  void moveTo(int step) {
    const int steps = step - this->step();
    const Value adds = player_.get(concat("forge.steps.", get("refine_id") / kChain));
    set("refine_id", refineIdOf(step));
    set("duan", (step - 1) / kStepsAGrade);
    if (steps == 0 || !adds.isObject()) return;
    const std::string wearer = get("position_id") > 0 ? player_.find("disciples", "id", get("position_id")) : "";
    for (const auto& [stat, add] : adds.entries()) {
      const int gained = steps * add.toInt();
      set(stat, get(stat) + gained);
      if (!wearer.empty()) player_.add(concat(wearer, ".", stat), gained);
    }
  }

  Value washes() const {
    Value ids = Value::object();
    for (int n = 1; n <= kWashPositions; ++n) ids.set(concat("xilian_", n), get(concat("xilian_", n)));
    return ids;
  }

 private:
  Player& player_;
  const std::string path_;
};

int priceOfSteps(int from, int count) { return kStepPrice * count * (2 * from + count - 1) / 2; }

// What forging so many steps costs now: on a weekend at the sale's discount, which the forge shows.
int priceNow(Call& call, int from, int count) {
  const int price = priceOfSteps(from, count);
  if (call.player().get("forge.weekend").toInt() <= 0) return price;
  return static_cast<int>(std::lround(price * call.data("DuanzaoService.getInfoByType")["discount"].toNumber(1)));
}

Value refine(Call& call, int count) {
  Piece piece(call, call.args[1]);
  if (count < 1 || count > kLastStep - piece.step()) throw Refusal{1, "This piece cannot be forged that far."};
  const double silver = call.pay("silver", priceNow(call, piece.step(), count));
  piece.moveTo(piece.step() + count);
  power::push(call);
  return Value::object(
      {{"refine_result", 1}, {"refine_id", concat(piece.get("refine_id"))}, {"balance_silver", silver}});
}

int refund(const Piece& piece) { return priceOfSteps(kFirstStep, piece.step() - kFirstStep) / 2; }

const Handler kRefine("DuanzaoService.refine", [](Call& call) { return refine(call, 1); });
const Handler kRefineAuto("DuanzaoService.refineAuto", [](Call& call) { return refine(call, call.args[3].toInt()); });

const Handler kQuote("DuanzaoService.getMaxTimes4AutoRefine", [](Call& call) {
  const Piece piece(call, call.args[1]);
  const int most = std::min(kMostAtOnce, kLastStep - piece.step());
  Value outcomes = Value::object();
  for (int count = 1; count <= most; ++count) {
    outcomes.set(count, Value::object({{"to_refine_id", piece.refineIdOf(piece.step() + count)},
                                       {"silver_sum", priceNow(call, piece.step(), count)}}));
  }
  return Value::object({{"max_times", most}, {"refine_info", outcomes}});
});

const Handler kRefundQuote("DuanzaoService.getRollbackSilver", [](Call& call) {
  return Value::object({{"back_silver", refund(Piece(call, call.args[1]))}});
});

const Handler kRollback("DuanzaoService.rollback", [](Call& call) {
  Piece piece(call, call.args[1]);
  const int silver = refund(piece);
  piece.moveTo(kFirstStep);
  power::push(call);
  return Value::object({{"award", Value::object({{"silver", silver}})},
                        {"user_basic", Value::object({{"silver", call.player().add("user_info.silver", silver)}})},
                        {"matter", Value::object({{"refine_id", piece.get("refine_id")}})}});
});

const Handler kWash("DuanzaoService.xilian", [](Call& call) {
  Piece piece(call, call.args[1]);
  const std::vector<int> locks = splitInts(call.args[3].toString(), ",");
  const int darkIron = 1 << std::min<size_t>(locks.size(), 2);
  if (call.player().add("forge.gold_leaf", -darkIron) < 0) throw Refusal{1, "You need more dark iron."};
  call.pay("silver", 2000 * darkIron);
  // An id is the tier, the attribute and the stars; stepping through them will do for chance.
  for (int n = 1; n <= piece.get("max_xilian_id"); ++n) {
    if (std::find(locks.begin(), locks.end(), n) != locks.end()) continue;
    const int id = piece.get(concat("xilian_", n));
    piece.set(concat("xilian_", n),
              std::max(id / 1000, 1) * 1000 + ((id / 100 % 10 + n) % 6 + 1) * 100 + (id % 100 + 4 + n) % 13 + 1);
  }
  return Value::object(
      {{"cost_silver", 2000 * darkIron}, {"cost_gold_leaf", darkIron}, {"new_xilian", piece.washes()}});
});

// A transfer costs what the forge page's table asks for the target's wash level, as the transfer panel shows it.
int transferPrice(Call& call, const Piece& target) {
  const Value level = call.player().get(concat("forge.wash_levels.", target.get("sys_matter_id")));
  const Value price = call.data("DuanzaoService.getInfoByType")["xilian_move_silver"][level.toString()];
  if (level.isNull() || price.isNull()) throw Refusal{1, "This piece takes no transfer."};
  return price.toInt();
}

const Handler kTransfer("DuanzaoService.xilianMove", [](Call& call) {
  Piece source(call, call.args[1]);
  Piece target(call, call.args[3]);
  const int price = transferPrice(call, target);
  call.pay("silver", price);
  for (const auto& [key, id] : source.washes().entries()) {
    target.set(key, id.toInt());
    source.set(key, 0);
  }
  return Value::object({{"from_user_matter_id", call.args[1]},
                        {"from_xilian", source.washes()},
                        {"to_user_matter_id", call.args[3]},
                        {"to_xilian", target.washes()},
                        {"cost_silver", price}});
});

}  // namespace
}  // namespace standin

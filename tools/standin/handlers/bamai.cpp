// The meridians: cultivation in two timed slots, the second bought with gold, and break-throughs for true energy.
#include <algorithm>
#include <cmath>

#include "platform/data/Strings.h"
#include "standin/Handler.h"

namespace standin {
namespace {

// Keeps a level and a percent for each meridian under "bamai.books" and a status and end time for
// each slot under "bamai.slots". The client names a meridian by its step number, which
// knownMeridian turns back into an index by comparing it with the player's present levels.
// Starting cultivation pays social_exp, credits the gain at once and leaves the slot resting; gold
// ends the rest early. A meridian at level 5 stops at 100 percent until kBreak raises it.
constexpr const char* kNames[] = {"Lung", "Heart", "Liver", "Spleen", "Kidney", "Gate", "Sea", "Crown"};
constexpr int kMeridians = 8;
constexpr int kTopLevel = 10;
// Hours, gains and prices are parallel: one option index, 0 to 2, picks from all three, so they
// must stay the same length.
constexpr int kHours[] = {1, 3, 6};
constexpr int kGains[] = {10, 30, 60};
constexpr int kPrices[] = {1000, 2500, 4500};
constexpr int kSlotPrice = 200;
constexpr int kGoldPerTenMinutes = 5;
// This is only reported to the client; kBreak decides an attempt by the stored count in
// bamai.tupoFails.
constexpr double kOrdinaryChance = 0.75;

std::string book(int meridian) { return concat("bamai.books.", meridian); }
// Meridian 0 at level 3 is step 103, and meridian 7 at level 10 is 810. Level 0 shares the number
// of level 1, so an unopened meridian is addressed by its first step.
int stepOf(int meridian, int level) { return (meridian + 1) * 100 + std::max(level, 1); }
bool needsEnergy(int level) { return level == 5 || level == kTopLevel; }
int energyOf(int level) { return level == kTopLevel ? 6 : 3; }

// The meridian whose present step this is, or -1.
int meridianOf(const Player& player, int step) {
  for (int m = 0; m < kMeridians; ++m) {
    if (stepOf(m, player.get(book(m) + ".level").toInt()) == step) return m;
  }
  return -1;
}

// What the sample's table gives the step: a flat amount for the first six meridians, a fraction for the others.
Value effectsOf(int meridian, int level) {
  // Types count from 1 and are the position in info's kKeys plus one. Meridian 6 at level 4 gives
  // type 7 with 0.04.
  if (meridian >= 6) return Value::list({Value::object({{"type", meridian + 1}, {"effect", level * 0.01}})});
  Value effects = Value::list({Value::object({{"type", meridian + 1}, {"effect", level * 20}})});
  // From level 6 a second effect joins, of type 5, except for meridian 4, whose first effect
  // already has that type. Meridian 4 at level 8 gives 160 of type 5 and 24 of type 4.
  if (level >= 6) effects.push(Value::object({{"type", meridian == 4 ? 4 : 5}, {"effect", (level - 5) * 8}}));
  return effects;
}

// Status 1 is resting, 0 free and -1 locked. A rest whose end has passed is reported as free
// without changing the stored record, so callers should ask here and not read the stored status.
Value slotRecord(const Call& call, int slot) {
  const Value record = call.player().get(concat("bamai.slots.", slot));
  const int status = record["status"].toInt();
  const int left = status == 1 ? std::max(0, static_cast<int>(record["ends"].toNumber() - call.now())) : 0;
  return Value::object({{"status", status == 1 && left == 0 ? 0 : status}, {"left_time", left}});
}

Value info(Call& call) {
  const Player& player = call.player();
  Value books = Value::list();
  Value totals = Value::object({{"hp", 0},
                                {"attack", 0},
                                {"defense", 0},
                                {"shenfa", 0},
                                {"bone", 0},
                                {"in_force", 0},
                                {"down_hurt_p", 0},
                                {"up_hurt_p", 0}});
  // The order must match the effect types, since type 1 picks the first key.
  constexpr const char* kKeys[] = {"hp", "attack", "defense", "shenfa", "bone", "in_force", "down_hurt_p", "up_hurt_p"};
  for (int m = 0; m < kMeridians; ++m) {
    const int level = player.get(book(m) + ".level").toInt();
    const int percent = player.get(book(m) + ".percent").toInt();
    Value entry = Value::object({{"system_book_id", stepOf(m, level)},
                                 {"system_book_node", stepOf(m, 1)},
                                 {"active", level > 0 ? 1 : 0},
                                 {"level", level},
                                 {"xiulian_percent", percent},
                                 {"show_xiulian", level > 0 && level < kTopLevel ? 1 : 0}});
    // The first meridian has none before it, and skipping it also keeps the index into kNames from
    // falling below 0.
    if (level == 0 && m > 0)
      entry.set("pre_book", Value::object({{"name", concat(kNames[m - 1], " Meridian")}, {"level", 3}}));
    books.push(entry);
    if (level > 0) {
      for (const Value& effect : effectsOf(m, level)) {
        const std::string key = kKeys[effect["type"].toInt() - 1];
        // Added up because several meridians can feed one key: meridians 0 and 1, both at level 7,
        // each add 16 to "bone".
        totals.set(key, totals[key].toNumber() + effect["effect"].toNumber());
      }
    }
  }
  return Value::object({{"social_exp", player.get("user_info.social_exp")},
                        {"zhenqi", player.get("bamai.zhenqi")},
                        {"tupo_rate", kOrdinaryChance},
                        {"book_info", books},
                        {"book_add", totals},
                        {"button_info", Value::list({slotRecord(call, 0), slotRecord(call, 1)})},
                        {"add_button_cost", kSlotPrice}});
}

int knownMeridian(const Call& call, const Value& step) {
  const int meridian = meridianOf(call.player(), step.toInt());
  if (meridian < 0) throw Refusal{1, "That is not a step you are on."};
  return meridian;
}

// Refuses an index outside 0 and 1 before it is used in a path, then refuses a resting or locked
// slot alike.
int freeSlot(const Call& call, const Value& slot) {
  const int index = slot.toInt();
  if (index < 0 || index > 1 || slotRecord(call, index)["status"].toInt() != 0)
    throw Refusal{1, "The slot is not free."};
  return index;
}

const Handler kInfo("UserBookService.getInfo", [](Call& call) { return info(call); });

const Handler kShow("UserBookService.showXiulian", [](Call& call) {
  // Called for its refusal alone; the index is not needed for a preview.
  freeSlot(call, call.args[1]);
  const int meridian = knownMeridian(call, call.args[2]);
  const int level = call.player().get(book(meridian) + ".level").toInt();
  const int percent = call.player().get(book(meridian) + ".percent").toInt();
  Value options = Value::list();
  for (int k = 0; k < 3; ++k) {
    options.push(
        Value::object({{"need_social_exp", kPrices[k]},
                       {"current", Value::object({{"level", level}, {"percent", percent}})},
                       {"next", Value::object({{"level", level}, {"percent", std::min(100, percent + kGains[k])}})}}));
  }
  return Value::object({{"my_social_exp", call.player().get("user_info.social_exp")}, {"cd_time", options}});
});

const Handler kStart("UserBookService.startXiulian", [](Call& call) {
  const int slot = freeSlot(call, call.args[1]);
  const int meridian = knownMeridian(call, call.args[2]);
  // Keeps the option within the three tables, so 7 is treated as 2 and -1 as 0.
  const int option = std::clamp(call.args[3].toInt(), 0, 2);
  call.pay("social_exp", kPrices[option]);
  Player& player = call.player();
  int level = player.get(book(meridian) + ".level").toInt();
  int percent = std::min(100, player.get(book(meridian) + ".percent").toInt() + kGains[option]);
  // At 80 percent a gain of 30 is capped at 100, which becomes the next level at 0, and the
  // surplus 10 is not carried over. At levels 5 and 10 the percent stays at 100 instead.
  if (percent >= 100 && !needsEnergy(level) && level < kTopLevel) {
    ++level;
    percent = 0;
  }
  player.set(book(meridian) + ".level", level);
  player.set(book(meridian) + ".percent", percent);
  // The gain is already stored, so the time only blocks the slot: option 1 rests it for 3 * 3600 =
  // 10800 seconds.
  player.set(concat("bamai.slots.", slot),
             Value::object({{"status", 1}, {"ends", call.now() + kHours[option] * 3600}}));
  return Value::object({{"msg", effectsOf(meridian, level)}});
});

const Handler kConfirm("UserBookService.confirmCancelCD", [](Call& call) {
  const int left = slotRecord(call, call.args[1].toInt())["left_time"].toInt();
  // Each begun ten minutes costs 5 gold, with 5 as the least: 601 seconds count as two and cost
  // 10. Dividing by 600.0 keeps the fraction that ceil rounds up. kCancel charges by the same
  // formula, so the two must change together.
  return Value::object({{"need_gold", std::max(1, static_cast<int>(std::ceil(left / 600.0))) * kGoldPerTenMinutes}});
});

const Handler kCancel("UserBookService.cancelCD", [](Call& call) {
  const int slot = call.args[1].toInt();
  const int left = slotRecord(call, slot)["left_time"].toInt();
  // A locked slot has no time left either, so it is refused here and cannot be opened by the write
  // of status 0 below.
  if (left <= 0) throw Refusal{1, "The slot is not resting."};
  const double gold = call.pay("gold", std::max(1, static_cast<int>(std::ceil(left / 600.0))) * kGoldPerTenMinutes);
  call.player().set(concat("bamai.slots.", slot), Value::object({{"status", 0}}));
  return Value::object({{"gold_balance", gold}});
});

const Handler kUnlock("UserBookService.unlock", [](Call& call) {
  // Only a stored -1 counts as locked, so a second purchase is refused before any gold is paid.
  if (call.player().get("bamai.slots.1.status").toInt() != -1) throw Refusal{1, "The slot is open already."};
  const double gold = call.pay("gold", kSlotPrice);
  call.player().set("bamai.slots.1", Value::object({{"status", 0}}));
  return Value::object({{"gold_balance", gold}});
});

const Handler kBreak("UserBookService.tupo", [](Call& call) {
  const int meridian = knownMeridian(call, call.args[1]);
  Player& player = call.player();
  const int level = player.get(book(meridian) + ".level").toInt();
  // With level 10 excluded, this lets through level 5 at 100 percent, the point where kStart stops
  // raising the level.
  if (!needsEnergy(level) || player.get(book(meridian) + ".percent").toInt() < 100 || level >= kTopLevel) {
    throw Refusal{1, "The step is not ready to break through."};
  }
  const bool certain = call.args[2].toInt() == 2;
  // At level 5 an ordinary attempt costs 3 and a certain one 6.
  const int price = energyOf(level) * (certain ? 2 : 1);
  // Compared before the subtraction, so the balance does not fall below zero.
  if (player.get("bamai.zhenqi").toInt() < price) throw Refusal{1, "Not enough true energy."};
  player.add("bamai.zhenqi", -price);
  // tupoFails holds the failures still to come. With 1 stored, the first ordinary attempt fails
  // and the next succeeds. A failure still costs the energy but keeps level and percent, and a
  // certain attempt leaves the count alone.
  if (!certain && player.get("bamai.tupoFails").toInt() > 0) {
    player.add("bamai.tupoFails", -1);
    return Value::object({{"success", 0}});
  }
  player.set(book(meridian) + ".level", level + 1);
  player.set(book(meridian) + ".percent", 0);
  return Value::object({{"success", 1}});
});

}  // namespace
}  // namespace standin

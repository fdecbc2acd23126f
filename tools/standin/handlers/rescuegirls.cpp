// The rescue: the war line-up in its slots, own disciples put on and hired ones paid for, the loadouts of the fighters,
// the saving of the line-up that starts the run, and the chapters: each won battle passes the current chapter and
// leaves its reward waiting until its box is opened.
#include <algorithm>

#include "standin/Drops.h"
#include "standin/Handler.h"

namespace standin {
namespace {

// Answers the calls of the rescue from state kept under "rescue." in the player's record. Line-up
// edits pass through checkedSlot(), which bounds the slot and refuses once savePk has set
// "rescue.to". A won doPk raises "chapter.cur" and sets the reward flag that getChapterAward later
// clears, so those two values together name the one box that can be opened. The store keeps its
// goods as one list that is rewritten whole, and the hall stores only a fighter and a start time,
// from which its earnings are worked out on reading. The refusal codes all equal 1, so only the
// message tells one refusal from another.
constexpr int kNoSuchSlot = 1, kNoSuchDisciple = 1, kLocked = 1, kNotNow = 1;
constexpr int kChapters = 15, kFightCost = 10, kBattleReport = 7601;
constexpr int kCaptorLevel = 20, kCaptorLevels = 5, kCaptorPower = 2000, kCaptorGrowth = 1500;

// Takes paths without the "rescue." prefix, whereas writes through the player need the full path,
// as slotPath() builds it.
Value rescue(Call& call, std::string_view path) { return call.player().get(concat("rescue.", path)); }

std::string slotPath(int pos) { return concat("rescue.lineup.slots.", pos); }

// Turns a slot argument into a number from 1 to max_npc or throws. Callers run it before they
// change anything, so a refused call leaves the line-up as it was.
int checkedSlot(Call& call, const Value& pos) {
  const int slot = pos.toInt();
  if (slot < 1 || slot > rescue(call, "lineup.max_npc").toInt()) throw Refusal{kNoSuchSlot, "No such slot."};
  if (rescue(call, "to").toInt() > 0) throw Refusal{kLocked, "The line-up is under way."};
  return slot;
}

// Returns the first entry whose key equals the id, or a null Value when none does. Callers that
// need a hit must test isNull().
Value findIn(const Value& list, std::string_view key, int id) {
  for (const Value& each : list) {
    if (each[key].toInt() == id) return each;
  }
  return Value();
}

int fighters(Call& call) {
  int count = 0;
  // A slot may hold a record without a fighter, so only a positive system_npc_id counts. lineup()
  // skips by the same test, which keeps fight_npc equal to the length of npc_info.
  for (const Value& fighter : rescue(call, "lineup.slots")) count += fighter["system_npc_id"].toInt() > 0 ? 1 : 0;
  return count;
}

// The fighters in their slots; the player's own name his sect leader's line beside his own disciples.
Value lineup(Call& call) {
  Value::List list;
  for (Value fighter : rescue(call, "lineup.slots")) {
    if (fighter["system_npc_id"].toInt() <= 0) continue;
    if (fighter["owner_id"].toInt() == call.player().id())
      fighter.set("zm_name", call.player().get("user_info.zm_name"));
    list.push_back(fighter);
  }
  return Value(list);
}

const Handler kFightInfo("GirlService.setFightInfo", [](Call& call) -> Value {
  return Value::object({{"fight_npc", fighters(call)},
                        {"max_npc", rescue(call, "lineup.max_npc")},
                        {"npc_info", lineup(call)},
                        {"stop_skill", rescue(call, "lineup.stop_skill")},
                        {"is_weekend", rescue(call, "lineup.is_weekend")}});
});

const Handler kSetDizi("GirlService.setDizi", [](Call& call) -> Value {
  const int slot = checkedSlot(call, call.args[2]);
  const int npc = call.args[1].toInt();
  Player& player = call.player();
  // Disciple 0 means "empty this slot", so it is handled before the search among the player's own
  // disciples, where 0 would be refused as unknown.
  if (npc == 0) {
    player.erase(slotPath(slot));
    return Value::object({{"fight_num", fighters(call)}});
  }
  const Value disciple = findIn(rescue(call, "own.dizi"), "user_npc_id", npc);
  if (disciple.isNull()) throw Refusal{kNoSuchDisciple, "No such disciple."};
  // What the slot already holds is merged with the disciple's record. The position, owner and
  // health are set after the merge, so they hold whatever either record carried.
  Value fighter = merged(rescue(call, concat("lineup.slots.", slot)), disciple);
  fighter.set("pos_id", slot);
  fighter.set("owner_id", player.id());
  fighter.set("uid", player.id());
  fighter.set("cur_hp", 1000);
  fighter.set("hp", 1000);
  player.set(slotPath(slot), fighter);
  return Value::object({{"fight_num", fighters(call)}});
});

const Handler kEmploy("GirlService.employ", [](Call& call) -> Value {
  const int slot = checkedSlot(call, call.args[3]);
  const Value hires = rescue(call, "hires");
  Value entry;
  // A hire is known by its owner and its disciple together, since both must match. The loop runs
  // to the end, so the last match would win if the pair were listed twice.
  for (const Value& each : hires) {
    if (each["owner_id"].toInt() == call.args[1].toInt() &&
        each["user_npc_info"]["user_npc_id"].toInt() == call.args[2].toInt())
      entry = each;
  }
  if (entry.isNull()) throw Refusal{kNoSuchDisciple, "That disciple is no longer for hire."};
  // The price comes from the stored hire, not from the call's arguments. Payment precedes the
  // writing of the slot, so a refusal thrown there would leave the line-up unchanged.
  const double left = call.pay("silver", entry["got_silver"].toNumber());
  Value fighter = entry["user_npc_info"];
  fighter.set("pos_id", slot);
  // Only uid becomes the player's here, unlike in setDizi. The owner_id stays as the hire's record
  // has it, and lineup() uses it to decide whether to add the player's sect name.
  fighter.set("uid", call.player().id());
  fighter.set("cur_hp", 1000);
  fighter.set("hp", 1000);
  call.player().set(slotPath(slot), fighter);
  return Value::object({{"silver_bal", left}});
});

const Handler kFire("GirlService.doFire", [](Call& call) -> Value {
  call.player().erase(slotPath(checkedSlot(call, call.args[1])));
  return Value::object();
});

// Setting "rescue.to" above 0 closes the line-up: from then on checkedSlot() refuses setDizi,
// employ, doFire and the loadout calls. Hence the test for at least one fighter comes first.
const Handler kSave("GirlService.savePk", [](Call& call) -> Value {
  if (fighters(call) < 1) throw Refusal{kNoSuchDisciple, "The line-up is empty."};
  call.player().set("rescue.to", 1);
  return Value::object();
});

// The loadout of a fighter; a skill's swap (the fifth argument) moves the other slot's skill too.
Value editSlot(Call& call, int pos, const std::function<void(Value&)>& edit) {
  // Shared by setXinfa, setPet and setSkill: it checks the slot, reads the fighter, lets the
  // callback change it and writes the whole record back. The callback runs before this returns, so
  // it may hold references to the caller's locals.
  const int slot = checkedSlot(call, pos);
  Value fighter = rescue(call, concat("lineup.slots.", slot));
  if (fighter.isNull()) throw Refusal{kNoSuchSlot, "That slot is empty."};
  edit(fighter);
  call.player().set(slotPath(slot), fighter);
  return Value::object();
}

const Handler kSetXinfa("GirlService.setXinfa", [](Call& call) -> Value {
  return editSlot(call, call.args[2].toInt(), [&](Value& fighter) { fighter.set("xinfa", call.args[1]); });
});

const Handler kSetPet("GirlService.setPet", [](Call& call) -> Value {
  // An id that matches no own pet gives a null Value, and that is what the fighter's "pet" key is
  // then set to.
  const Value pet = findIn(rescue(call, "own.pet"), "id", call.args[1].toInt());
  return editSlot(call, call.args[2].toInt(), [&](Value& fighter) { fighter.set("pet", pet); });
});

// With from at 0 the skill is placed at position, replacing what was there; skill 0 then just
// clears the position. With from above 0 the two positions trade and the skill argument is not
// used. For A at 1 and B at 2, from 1 to position 2, A is held back, B is renumbered to 1, and A
// is added at 2.
const Handler kSetSkill("GirlService.setSkill", [](Call& call) -> Value {
  const int skill = call.args[1].toInt(), position = call.args[2].toInt(), from = call.args[4].toInt();
  const Value own = rescue(call, "own.skill");
  return editSlot(call, call.args[3].toInt(), [&](Value& fighter) {
    Value::List skills;
    Value moved;
    for (const Value& each : fighter["skill"]) {
      if (each["pos_id"].toInt() == from && from > 0) {
        moved = each;
        continue;
      }
      if (each["pos_id"].toInt() != position)
        skills.push_back(each);
      else if (from > 0) {
        Value other = each;
        other.set("pos_id", from);
        skills.push_back(other);
      }
    }
    // If the from position was empty, nothing was held back and nothing is added here; the skill
    // that stood at position has simply moved to from.
    if (from > 0 && !moved.isNull()) {
      moved.set("pos_id", position);
      skills.push_back(moved);
    } else if (from == 0 && skill > 0) {
      Value added = findIn(own, "system_skill_id", skill);
      // A skill that the player's own list lacks still gets an entry, holding just its id and
      // position.
      if (added.isNull()) added = Value::object({{"system_skill_id", skill}});
      added.set("pos_id", position);
      skills.push_back(added);
    }
    fighter.set("skill", Value(skills));
  });
});

// A chapter's reward: silver growing with the chapter, and a pill on every third.
Value chapterDrops(int chapter) {
  // Chapter 6, for example, gives 120000 silver and 2 of matter 50001; chapter 7 gives 140000
  // silver alone. Both initPk and getChapterAward build from this, so the reward shown is the
  // reward given.
  Value::List drops{Value::object({{"type", "user"}, {"id", 1}, {"num", 20000 * chapter}})};
  if (chapter % 3 == 0) drops.push_back(Value::object({{"type", "matter"}, {"id", 50001}, {"num", chapter / 3}}));
  return Value(drops);
}

const Handler kInitPk("GirlService.initPk", [](Call& call) -> Value {
  // The current chapter is the one still to be won, so those below it are passed. At 4, chapters 1
  // to 3 show as passed; after the last win it stands at 16 and all 15 do.
  const int current = rescue(call, "chapter.cur").toInt();
  Value::List rows;
  for (int chapter = 1; chapter <= kChapters; ++chapter)
    rows.push_back(Value::object({{"is_pass", chapter < current ? 1 : 0}, {"drop_info", chapterDrops(chapter)}}));
  return Value::object(
      {{"cur_chapter", current}, {"is_reward", rescue(call, "chapter.is_reward")}, {"res", Value(rows)}});
});

// The stage's defender, who grows with the chapters from the strength of a player's own disciples of level 20 or so.
Value defenderOf(Call& call, int chapter) {
  Value defender = rescue(call, "defender");
  // Chapter 1 gives level 25 and power 3500, chapter 15 level 95 and power 24500. The chapter
  // information and the duel both use this, so they agree on the defender.
  defender.set("level", kCaptorLevel + chapter * kCaptorLevels);
  return defender.set("power", kCaptorPower + chapter * kCaptorGrowth);
}

// The line-up as the battle knows it, with the health it has left; and the stage's defender.
const Handler kChapterInfo("GirlService.showChapterInfo", [](Call& call) -> Value {
  const int chapter = call.args[1].toInt();
  if (chapter != rescue(call, "chapter.cur").toInt()) throw Refusal{kNotNow, "That chapter is not open."};
  return Value::object({{"att_info", lineup(call)},
                        {"def_info", defenderOf(call, chapter)},
                        {"alliance_name", rescue(call, "alliance")},
                        {"need_wuhun", kFightCost}});
});

// The fight is a duel of the fighter chosen on the battle panel against the stage's defender, both as the panel showed
// them, and it is won.
const Handler kDoPk("GirlService.doPk", [](Call& call) -> Value {
  // The search goes through lineup(), which has dropped slots without a fighter, so a blank slot
  // is refused before the fight is paid for.
  const Value chosen = findIn(lineup(call), "pos_id", call.args[1].toInt());
  if (chosen.isNull()) throw Refusal{kNoSuchSlot, "Nobody stands in that slot."};
  const double left = call.pay("action_exp", kFightCost);
  Player& player = call.player();
  // The chapter must be read before it is advanced below. Otherwise a win in chapter 3 would
  // record the defender of chapter 4, at level 40 instead of 35.
  const Value defender = defenderOf(call, rescue(call, "chapter.cur").toInt());
  const Value foe = Value::object({{"id", defender["user_npc_id"]},
                                   {"icon_id", defender["system_npc_id"]},
                                   {"name", defender["user_npc_name"]},
                                   {"color", defender["colors"]},
                                   {"level", defender["level"]},
                                   {"power", defender["power"]}});
  // The report number is fixed, so each duel replaces the record of the one before. The reply's
  // pk_id points to it.
  player.set(concat("battles.", kBattleReport),
             Value::object(
                 {{"script", "duel"}, {"own", Value::list({chosen})}, {"foes", Value::list({foe})}, {"named", true}}));
  player.add("rescue.chapter.cur", 1);
  player.set("rescue.chapter.is_reward", 1);
  return Value::object({{"wuhun_bal", left}, {"pk_id", kBattleReport}});
});

const Handler kChapterAward("GirlService.getChapterAward", [](Call& call) -> Value {
  const int box = call.args[1].toInt();
  const int current = rescue(call, "chapter.cur").toInt();
  // The flag does not say which chapter it belongs to; the box is found as the current chapter
  // less one. With the current chapter at 4, only box 3 opens, for 60000 silver and 1 pill. The
  // cap keeps the box within the 15 chapters.
  if (rescue(call, "chapter.is_reward").toInt() < 1 || box != std::min(current - 1, kChapters))
    throw Refusal{kNotNow, "No reward waits in that box."};
  call.player().set("rescue.chapter.is_reward", 0);
  return Value::object({{"drop_info", drops::move(call, chapterDrops(box))}});
});

// The black market: a stock of goods that a refresh renews (they come back to be bought again, in a turned order), a
// balance of the rescue's own currency, and free refreshes before the paid ones.
constexpr int kCleanGold = 20, kRenewal = 50;

Value stock(Call& call) {
  return Value::object({{"store_lists", rescue(call, "store.goods")},
                        {"refresh_time", kRenewal},
                        {"sys_res", rescue(call, "store.sys_res")},
                        {"free_refresh_times", rescue(call, "store.free")}});
}

void renewStock(Call& call) {
  Value::List goods = rescue(call, "store.goods").toList();
  // Goods A, B, C become B, C, A. The guard is needed because begin() + 1 would step past the end
  // of an empty list.
  if (!goods.empty()) std::rotate(goods.begin(), goods.begin() + 1, goods.end());
  for (size_t i = 0; i < goods.size(); ++i) {
    goods[i].set("can_buy", 1);
    // Positions are numbered anew from 1 after the turn, since exchange finds goods by "pos" and
    // not by their place in the list.
    goods[i].set("pos", static_cast<int>(i) + 1);
  }
  call.player().set("rescue.store.goods", Value(goods));
}

const Handler kStore("GirlService.storeInfo", [](Call& call) -> Value { return stock(call); });

const Handler kFreeRefresh("GirlService.doFreeRefresh", [](Call& call) -> Value {
  if (rescue(call, "store.free").toInt() < 1) throw Refusal{kNotNow, "No free refresh is left."};
  call.player().add("rescue.store.free", -1);
  renewStock(call);
  return Value::object();
});

// Only quotes the price and charges nothing; doClean takes the same constant, so quote and charge
// stay equal.
const Handler kCleanCd("GirlService.cleanCd",
                       [](Call&) -> Value { return Value::object({{"nedd_gold", kCleanGold}}); });

const Handler kClean("GirlService.doClean", [](Call& call) -> Value {
  const double left = call.pay("gold", kCleanGold);
  renewStock(call);
  return Value::object({{"gold_balance", left}});
});

// Finds the goods by position, and both refusals come before any change. The balance is then
// lowered, and the entry, changed in place within the local list, reaches the state only when that
// list is stored.
const Handler kExchange("GirlService.exchange", [](Call& call) -> Value {
  Value::List goods = rescue(call, "store.goods").toList();
  for (Value& each : goods) {
    if (each["pos"].toInt() != call.args[1].toInt()) continue;
    if (each["can_buy"].toInt() < 1) throw Refusal{kNotNow, "Sold out."};
    const double price = each["use_num"].toNumber();
    if (rescue(call, "store.sys_res").toNumber() < price) throw Refusal{kNotNow, "Not enough rescue tokens."};
    const double left = call.player().add("rescue.store.sys_res", -price);
    each.set("can_buy", 0);
    call.player().set("rescue.store.goods", Value(goods));
    return Value::object({{"drop_info", each["drop_info"]}, {"sys_res", left}});
  }
  throw Refusal{kNotNow, "No such goods."};
});

// The loyalty hall: the stationed disciple earns silver for its time on guard, and other players hire it once a
// minute, by turns of the names in the hall's state.
constexpr int kHireEvery = 60, kHirePrice = 5000, kGuardPerMinute = 100, kRecallAfter = 1800;

Value station(Call& call, int type) {
  const Value hall = rescue(call, "hall.station");
  // An empty list instead of an object means that nobody is stationed; doBack relies on this
  // through isList().
  if (hall.isNull()) return Value::list();
  // The clock may stand before the stored start, so the time on guard is held at 0 or more.
  const int onGuard = std::max(0, static_cast<int>(call.now() - hall["since"].toNumber()));
  const int hires = onGuard / kHireEvery;
  const Value names = rescue(call, "hall.employers");
  Value::List employers;
  // The names may run out before the hires do, so the list stops at the shorter of the two while
  // employ_times keeps the full count.
  for (int i = 0; i < std::min<int>(hires, static_cast<int>(names.size())); ++i) employers.push_back(names[i]);
  // Only whole minutes pay. After 1830 seconds there are 30 hires for 150000 silver and 30 minutes
  // of guard for 3000, 153000 in all.
  const int got = hires * kHirePrice, base = onGuard / 60 * kGuardPerMinute;
  return Value::object({{"type", type},
                        {"user_npc_info", hall["fighter"]},
                        {"total_silver", got + base},
                        {"got_silver", got},
                        {"base_silver", base},
                        {"employ_times", hires},
                        {"in_time", onGuard},
                        {"employer_name", Value(employers)}});
}

const Handler kStageInfo("GirlService.stageInfo", [](Call& call) -> Value {
  return Value::object({{"user_stage_npc", station(call, call.args.size() > 1 ? call.args[1].toInt() : 0)}});
});

const Handler kSend("GirlService.doSend", [](Call& call) -> Value {
  if (!rescue(call, "hall.station").isNull()) throw Refusal{kNotNow, "A disciple stands guard already."};
  Value fighter = findIn(rescue(call, "own.dizi"), "user_npc_id", call.args[1].toInt());
  if (fighter.isNull()) throw Refusal{kNoSuchDisciple, "No such disciple."};
  const Value kit = call.args[2];
  Value::List skills;
  // Positions without a skill are left out, but the others keep their own number: a kit with only
  // sys_skill_3 gives a single entry with pos_id 3.
  for (int position = 1; position <= 3; ++position) {
    const int id = kit[concat("sys_skill_", position)].toInt();
    if (id > 0) skills.push_back(Value::object({{"system_skill_id", id}, {"pos_id", position}}));
  }
  fighter.set("skill", Value(skills));
  fighter.set("xinfa", kit["sys_xinfa_id"]);
  fighter.set("pet", findIn(rescue(call, "own.pet"), "id", kit["pet_id"].toInt()));
  fighter.set("owner_id", call.player().id());
  fighter.set("uid", call.player().id());
  // The start time is what station() counts from, so nothing needs updating while the disciple
  // stands guard.
  call.player().set("rescue.hall.station", Value::object({{"fighter", fighter}, {"since", call.now()}}));
  return Value::object();
});

const Handler kBack("GirlService.doBack", [](Call& call) -> Value {
  // The figures are taken before the station is erased, as they are derived from it. A recall is
  // refused at 1799 seconds; at 1800 it pays 153000 silver.
  const Value figures = station(call, 0);
  if (figures.isList()) throw Refusal{kNotNow, "Nobody stands guard."};
  if (figures["in_time"].toInt() < kRecallAfter) throw Refusal{kNotNow, "Too soon to recall."};
  const int silver = figures["total_silver"].toInt();
  call.player().add("user_info.silver", silver);
  call.player().erase("rescue.hall.station");
  return Value::object({{"result", Value::list({Value::object({{"type", "user"}, {"id", 1}, {"num", silver}})})}});
});

const Handler kStageAward("GirlService.getStageAward", [](Call& call) -> Value {
  // The award is claimable only while the flag is exactly 1, and it is cleared before the drops
  // are handed over, so a second call is refused.
  if (rescue(call, "hall.week_award").toInt() != 1) throw Refusal{kNotNow, "Nothing to claim."};
  call.player().set("rescue.hall.week_award", 0);
  return Value::object({{"drop_info", drops::move(call, rescue(call, "hall.week_drops"))}});
});

}  // namespace
}  // namespace standin

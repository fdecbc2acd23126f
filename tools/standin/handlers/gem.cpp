// Mining, compounding, inlay and fusion move the player's "gem" state, gem stacks of "items" and holes of "equipment".
// The outcomes are the sample's: the compounds of "gem.compound_script" come in turn, then every one succeeds.
#include <algorithm>
#include <cmath>

#include "standin/Drops.h"
#include "standin/Handler.h"
#include "standin/Power.h"

namespace standin {
namespace {

// The matter_type by which gemList picks gems out of the items; give() writes it on each stack
// that it creates.
constexpr int kGemKind = 40;
// Charms and awls are ordinary stacks of items, counted with owned() and spent with give().
constexpr int kCharm = 490000;
constexpr int kAwl = 490001;
// The refusal code for missing hammers, distinct from the 1 that the other refusals here use.
constexpr int kNoHammers = 25;
// The hits on one site at which its two chests become ready.
constexpr int kFirstChest = 10, kSecondChest = 50;
// Added to a running count to make the ids of new stacks.
constexpr int kFirstNewStack = 9000;
constexpr const char* kNodes[] = {"1000", "2000", "3000"};

// A missing stack counts as 0, which fits give(), where a stack that is used up is erased.
int owned(const Call& call, int itemId) {
  const std::string stack = call.player().find("items", "sys_matter_id", itemId);
  return stack.empty() ? 0 : call.player().get(stack + ".own_num").toInt();
}

// Gives the new count; a stack that falls to nothing goes.
int give(Call& call, int itemId, int count) {
  // A positive count adds and a negative one spends. Spending more than the stack holds, or from a
  // stack that does not exist, is refused, so callers can use a negative give as their check of
  // ownership.
  Player& player = call.player();
  const std::string stack = player.find("items", "sys_matter_id", itemId);
  if (stack.empty()) {
    if (count < 0) throw Refusal{1, "You do not have that many."};
    // The counter only rises here, so the id of a stack that was used up is not handed out again.
    const int id = kFirstNewStack + static_cast<int>(player.add("gem.stacks", 1));
    player.append(
        "items",
        Value::object(
            {{"id", concat(id)}, {"sys_matter_id", concat(itemId)}, {"matter_type", kGemKind}, {"own_num", count}}));
    return count;
  }
  const int left = static_cast<int>(player.add(stack + ".own_num", count));
  if (left < 0) throw Refusal{1, "You do not have that many."};
  if (left == 0) player.erase(stack);
  return left;
}

// The gem stacks as the pages list them.
Value gemList(const Call& call, bool withPrice) {
  // The compounding page asks for the price, which is one flat sum for every gem; the inlay and
  // fusion pages do without it.
  Value gems = Value::list({});
  for (const Value& item : call.player().get("items")) {
    if (item["matter_type"].toInt() != kGemKind) continue;
    Value gem = Value::object({{"sys_matter_id", item["sys_matter_id"]}, {"own_num", item["own_num"]}});
    if (withPrice) gem.set("need_gold", call.player().get("gem.compound_gold").toInt());
    gems.push(gem);
  }
  return gems;
}

// The chests of a site, from its hits and what has been opened.
Value gifts(const Call& call, const std::string& node) {
  const int hits = call.player().get(concat("gem.hits.", node)).toInt();
  // A chest is told by one number: negative for the hits still missing, 1 when it is ready, 0 once
  // it has been opened. After 7 hits the two chests read -3 and -43; after 50 hits, with neither
  // opened, both read 1.
  const auto chest = [&](int needed, int index) {
    if (hits < needed) return needed - hits > 0 ? -(needed - hits) : 0;
    return call.player().get(concat("gem.opened.", node, ".", index)).toInt() ? 0 : 1;
  };
  // The chests sit at places 2 and 3 of the list, while gem.opened counts them from 0; kMineGift
  // converts between the two.
  return Value::list({0, 0, chest(kFirstChest, 0), chest(kSecondChest, 1)});
}

Value allGifts(const Call& call) {
  Value all = Value::object();
  for (const char* node : kNodes) all.set(node, gifts(call, node));
  return all;
}

Value mineDrops(const Call& call, int hits) {
  const Value& table = call.player().get("gem.mine_drops");
  // Goes through the table from its first row for each request and starts over at its end, with at
  // most ten drops: 25 hits on a table of three rows give rows 0, 1, 2, 0 and so on, ten in all.
  // The lower bound of 1 keeps the remainder from dividing by zero on an empty table.
  Value drops = Value::list({});
  for (int hit = 0; hit < std::min(hits, 10); ++hit) drops.push(table[hit % std::max<int>(1, table.size())]);
  return drops;
}

// Gems join the gem bag; balances, as the silver of a mine's hits, are paid as the reward pop-up tells them.
void credit(Call& call, const Value& given) {
  // Drops of any other type are passed over without a word, though they still appear in the
  // answer.
  for (const Value& drop : given) {
    if (drop["type"].toString() == "matter") give(call, drop["id"].toInt(), drop["num"].toInt());
    if (drop["type"].toString() == "user") standin::drops::move(call, Value::list({drop}));
  }
}

const Handler kMinePage("GemService.minePage", [](Call& call) {
  Value page = call.expand(Value::object({{"day_mine", "$gem.day_mine"},
                                          {"hammer_num", "$gem.hammer_num"},
                                          {"hammer_price", "$gem.hammer_price"},
                                          {"gem_ext_ham_count", "$gem.gem_ext_ham_count"},
                                          {"gem_super_ham_count", "$gem.gem_super_ham_count"},
                                          {"gem_super_ham_sale", "$gem.gem_super_ham_sale"},
                                          {"tequan", "$gem.tequan"},
                                          {"tequan_free", "$gem.tequan_free"}}));
  // Each site's chests are worked out from its own hits, so the page agrees with what kMine and
  // kMineGift answer.
  Value sites = Value::list({});
  for (const char* node : kNodes) sites.push(Value::object({{"node", node}, {"gifts", gifts(call, node)}}));
  page.set("gems", sites);
  return page;
});

const Handler kMine("GemService.mine", [](Call& call) {
  Player& player = call.player();
  const std::string node = call.args[1].toString();
  const int type = call.args[2].toInt();
  // At least one, so that a zero or negative count cannot leave the hammers untouched or add to
  // them.
  const int count = std::max(1, call.args[3].toInt());
  const int price = player.get("gem.hammer_price").toInt();
  int hits = count;
  Value answer = Value::object({{"hammer_type", type}});
  if (type == 0) {
    // A free hit goes before the hammers and counts as a single hit, whatever count was asked for.
    if (player.get("gem.tequan_free").toInt() > 0) {
      player.add("gem.tequan_free", -1);
      hits = 1;
    } else if (player.get("gem.hammer_num").toInt() >= count) {
      player.add("gem.hammer_num", -count);
    } else {
      throw Refusal{kNoHammers, "You have no hammers left."};
    }
  } else {
    // The paid hammers ignore the count in the request: type 1 strikes once, and types 2 and 3 as
    // often as the player's state says.
    hits = type == 1 ? 1 : player.get(type == 2 ? "gem.gem_ext_ham_count" : "gem.gem_super_ham_count").toInt();
    // Only type 3 has the sale's factor, and the fraction is dropped: 5 hits at a price of 15 with
    // a factor of 0.9 cost 67 rather than 67.5.
    const double cost =
        type == 3 ? std::trunc(price * hits * player.get("gem.gem_super_ham_sale").toNumber()) : double(price * hits);
    call.pay("gold", cost);
  }
  // Read before the hits are added, because the test for the second chest needs the counts on both
  // sides of this request.
  const int before = player.get(concat("gem.hits.", node)).toInt();
  player.add(concat("gem.hits.", node), hits);
  player.add("gem.day_mine", hits);
  const Value drops = mineDrops(call, hits);
  credit(call, drops);
  answer.set("drop", drops);
  // True only for the request that crosses the mark: 45 hits before and 10 now open the chest,
  // while a site that already stood at 50 leaves it to kMineGift.
  if (before < kSecondChest && before + hits >= kSecondChest && type == 3) {
    // A great hammer that passes the second chest opens it at once.
    player.set(concat("gem.opened.", node, ".1"), 1);
    // Credited apart from the ordinary drops and sent under its own key, so neither list contains
    // the other.
    const Value chest = player.get("gem.chest_drops");
    credit(call, chest);
    answer.set("auto_gift_drop", Value::object({{"drop", chest}}));
  }
  // The balance after the hit's drops and the chest's, which the client takes in after booking both.
  if (type != 0) answer.set("gold_balance", player.get("user_info.gold"));
  // Read back after the changes, so the client gets the counters as they now stand.
  for (const char* key : {"day_mine", "hammer_num", "tequan_free"}) answer.set(key, player.get(concat("gem.", key)));
  answer.set("gifts", allGifts(call));
  return answer;
});

const Handler kMineGift("GemService.getMineGift", [](Call& call) {
  const std::string node = call.args[1].toString();
  // The request names the chest by its place in the gift list: 2 becomes index 0, the chest at 10
  // hits, and 3 becomes index 1, the one at 50.
  const int index = call.args[2].toInt() - 2;
  // Only 1 means ready, so this one test refuses a chest that lacks hits as well as one that was
  // already opened. Places 0 and 1 always hold 0 and are refused too.
  if (gifts(call, node)[index + 2].toInt() != 1) throw Refusal{1, "That chest is not ready."};
  call.player().set(concat("gem.opened.", node, ".", index), 1);
  const Value drops = call.player().get("gem.chest_drops");
  credit(call, drops);
  return Value::object({{"drop", drops}, {"gifts", allGifts(call)}});
});

const Handler kTopGift("GemService.getTopGift", [](Call& call) {
  // The reward is there at 1 and is set to -1 when taken, so a second request is refused.
  if (call.player().get("gem.get_reward").toInt() != 1) throw Refusal{1, "There is no reward to take."};
  call.player().set("gem.get_reward", -1);
  const Value drops = call.player().get("gem.top_drops");
  credit(call, drops);
  return Value::object({{"drop", drops}});
});

// Compounding: the next level's id is the gem's id plus one, within its ten levels.
Value compound(Call& call, int gemId, int help, int sets) {
  // The last two digits of a gem's id are its level, and each set turns three gems into one of the
  // next level. Help 1 pays with charms, help 2 with gold, and help 0 takes its chance with the
  // script. Callers must pass at least one set, since the price is divided by it below.
  Player& player = call.player();
  if (gemId % 100 >= 10) throw Refusal{1, "This gem is at its highest level."};
  // One charm per level for each set: two sets of a level 3 gem take 6.
  const int charms = (gemId % 100) * sets;
  const int gold = player.get("gem.compound_gold").toInt() * sets;
  Value answer = Value::object();
  if (help == 1) {
    give(call, kCharm, -charms);
    answer.set("hechengfu", Value::object({{"num", owned(call, kCharm)}}));
  }
  if (help == 2) answer.set("gold_balance", call.pay("gold", gold));
  // The script is read at the present count before the count moves on. A helped compound also uses
  // up its turn, so a failure written for that turn is skipped. Compounding many sets at once
  // takes one turn for them all, and they succeed or fail together.
  const std::string script = concat("gem.compound_script.", player.get("gem.compounds").toInt());
  player.add("gem.compounds", 1);
  const bool fails = help == 0 && player.get(script).toString() == "fail";
  const int made = fails ? 0 : sets;
  // The gems are spent on failure too; only the new gem depends on the outcome.
  give(call, gemId, -3 * sets);
  answer.set("result", fails ? 0 : 1);
  answer.set("costGem", Value::object({{"id", gemId}, {"num", owned(call, gemId)}}));
  if (!fails) {
    give(call, gemId + 1, made);
    // The gold told here is the price of one set, whichever help was used.
    answer.set(
        "newGem",
        Value::object(
            {{"id", gemId + 1}, {"num", owned(call, gemId + 1)}, {"gold", gold / sets}, {"hecheng_matter_num", made}}));
  }
  return answer;
}

const Handler kSynthesisPage("GemService.synthesisPage", [](Call& call) {
  return Value::object({{"gem", gemList(call, true)}, {"hechengfu", Value::object({{"num", owned(call, kCharm)}})}});
});

const Handler kSynthesis("GemService.synthesis",
                         [](Call& call) { return compound(call, call.args[1].toInt(), call.args[2].toInt(), 1); });

const Handler kAutoSynthesis("GemService.autoSynthesis", [](Call& call) {
  const int gemId = call.args[1].toInt();
  const int help = call.args[2].toInt();
  // As many whole sets as the gems allow, then as the charms allow: 10 gems make 3 sets, but at
  // level 4 with 9 charms only 2. The lower bound of 1 keeps the division from meeting a zero.
  int sets = owned(call, gemId) / 3;
  if (help == 1) sets = std::min(sets, owned(call, kCharm) / std::max(1, gemId % 100));
  if (sets < 1) throw Refusal{1, "There is not enough to compound."};
  return compound(call, gemId, help, sets);
});

// Inlay: the holes of one piece of "equipment".
std::string pieceOf(const Call& call, const Value& id) {
  // Returns the path of the piece, under which the holes are kept as gem_1 to gem_6.
  const std::string piece = call.player().find("equipment", "id", id);
  if (piece.empty()) throw Refusal{1, "You have no such piece."};
  return piece;
}

// A hole holds -1 while it is closed, 0 when it is open and empty, and otherwise the id of its
// gem, so one search serves opening, inlay and taking out. Holes count from 1, which leaves 0 free
// to mean that none was found.
int firstHole(const Call& call, const std::string& piece, int value) {
  for (int hole = 1; hole <= 6; ++hole) {
    if (call.player().get(concat(piece, ".gem_", hole)).toInt() == value) return hole;
  }
  return 0;
}

// A life, attack or defence gem (4010000, 4020000 or 4030000 and its level) set into a worn piece raises that stat of
// the wearer by half a per cent a level, as the inlay's message tells; the gain is kept with the hole, so that taking
// the gem out takes back just that, and the top bar hears of the new power.
void gemMovesWearer(Call& call, const std::string& piece, int hole, int gemId) {
  static constexpr const char* kStats[] = {"hp", "attack", "defense"};
  Player& player = call.player();
  const std::string kept = concat(piece, ".gem_gain_", hole);
  // A gem id of 0 asks to undo the gain. A hole whose gem moved no stat has nothing kept, and then
  // neither the stats nor the power change.
  if (gemId == 0) {
    const Value gained = player.get(kept);
    if (!gained.isObject()) return;
    // The kept stat is a whole path, so the gain comes off where it was added, even if the piece
    // has changed its wearer since. Clearing the record afterwards keeps it from being taken off
    // twice.
    player.add(gained["stat"].toString(), -gained["gain"].toNumber());
    player.set(kept, Value());
  } else {
    // The id's leading digits give the kind: 4010003 becomes 401 and then 1 for hp, 4020003
    // becomes 2 for attack. Other kinds, and pieces that nobody wears, leave the stats alone.
    const int kind = gemId / 10000 - 400;
    const Value wearerId = player.get(piece + ".position_id");
    const std::string wearer = wearerId.toInt() > 0 ? player.find("disciples", "id", wearerId) : std::string();
    if (wearer.empty() || kind < 1 || kind > 3) return;
    const std::string stat = concat(wearer, ".", kStats[kind - 1]);
    // Taken from the stat as it stands, earlier gems included, and rounded down: a level 3 gem on
    // a stat of 1230 gives 18 from 18.45.
    const double gain = std::floor(player.get(stat).toNumber() * 0.005 * (gemId % 100));
    player.add(stat, gain);
    player.set(kept, Value::object({{"stat", stat}, {"gain", gain}}));
  }
  power::push(call);
}

const Handler kInlayPage("GemService.xiangqianPage", [](Call& call) {
  return Value::object(
      {{"zhuizhi_num", owned(call, kAwl)}, {"matter", call.player().get("equipment")}, {"gem", gemList(call, false)}});
});

const Handler kOpenHole("GemService.kaiKong", [](Call& call) {
  const std::string piece = pieceOf(call, call.args[1]);
  // Holes open in order, the lowest closed one first. When none is left the answer is a result of
  // 0 instead of a refusal.
  const int hole = firstHole(call, piece, -1);
  if (hole == 0) return Value::object({{"result", 0}});
  constexpr int kCosts[] = {0, 2, 3, 5, 8, 12};  // The sample's pieces, by the hole to open.
  Value answer = Value::object({{"result", 1}});
  // The same figure is charged either way, as gold or as awls: the third hole costs 3 of one or
  // the other.
  if (call.args[3].toInt() == 1) {
    answer.set("gold_balance", call.pay("gold", kCosts[hole - 1]));
  } else {
    give(call, kAwl, -kCosts[hole - 1]);
    answer.set("zhuizhi_num", owned(call, kAwl));
  }
  // From -1 to 0, which is what kInlay looks for.
  call.player().set(concat(piece, ".gem_", hole), 0);
  return answer;
});

const Handler kInlay("GemService.xiangQian", [](Call& call) {
  const std::string piece = pieceOf(call, call.args[1]);
  const int hole = firstHole(call, piece, 0);
  if (hole == 0) return Value::object({{"result", 0}});
  // The gem is taken from the bag first, so a player who does not own it is refused before the
  // hole is filled.
  give(call, call.args[3].toInt(), -1);
  call.player().set(concat(piece, ".gem_", hole), call.args[3].toInt());
  gemMovesWearer(call, piece, hole, call.args[3].toInt());
  return Value::object({{"result", 1}});
});

const Handler kTakeOut("GemService.xiangQianDown", [](Call& call) {
  const std::string piece = pieceOf(call, call.args[1]);
  // The hole is found by its gem, so of two equal gems the one in the lower hole comes out.
  const int hole = firstHole(call, piece, call.args[3].toInt());
  if (hole == 0) return Value::object({{"result", 0}});
  give(call, call.args[3].toInt(), 1);
  call.player().set(concat(piece, ".gem_", hole), 0);
  // Called with the same hole number as at the inlay, since the gain is kept under it.
  gemMovesWearer(call, piece, hole, 0);
  return Value::object({{"result", 1}});
});

// Fusion: the recipes are the sample's, by the god stone's level.
const Handler kMixPage("GemService.mixPage", [](Call& call) {
  return Value::object({{"ronghe_matter", call.player().get("gem.ronghe_matter")}, {"gem", gemList(call, false)}});
});

const Handler kMix("GemService.mixGem", [](Call& call) {
  int levels = 0;
  // Only the first three gems decide the level, as their average rounded down: levels 5, 5 and 6
  // make 16 / 3 = 5. The recipe is looked up by that level.
  for (int hole = 1; hole <= 3; ++hole) levels += call.args[hole].toInt() % 100;
  const int level = levels / 3;
  const Value recipe = call.player().get(concat("gem.recipes.", level));
  if (recipe.isNull()) throw Refusal{1, "No recipe is known for these gems."};
  const int cost = recipe["cost"].toInt();
  // Checked ahead of the subtraction, so a refusal for tickets leaves both tickets and gems
  // untouched.
  if (call.player().get("gem.ronghe_matter").toInt() < cost) throw Refusal{1, "You need more fusion tickets."};
  call.player().add("gem.ronghe_matter", -cost);
  Value answer = Value::object({{"cost_ronghe", cost}});
  // Six gems are spent, one from each place in the request; a gem named in several places is taken
  // that many times from its stack.
  for (int hole = 1; hole <= 6; ++hole) {
    give(call, call.args[hole].toInt(), -1);
    answer.set(concat("sys_matter_id_", hole), call.args[hole]);
  }
  const int stone = recipe["stone"].toInt();
  give(call, stone, 1);
  answer.set("new_matter_id", stone);
  return answer;
});

const Handler kUnmix("GemService.unmixGem", [](Call& call) {
  const int stone = call.args[1].toInt();
  // The stone's level, its last two digits, leads back to the recipe, whose list says which gems
  // return.
  const Value back = call.player().get(concat("gem.recipes.", stone % 100, ".back"));
  if (back.isNull()) throw Refusal{1, "This stone cannot be broken."};
  // Taken before the gems are given, so a stone that the player does not own is refused and yields
  // nothing.
  give(call, stone, -1);
  Value drops = Value::list({});
  // A gem that the list names more than once is given and shown once for each mention. The tickets
  // spent on the fusion do not come back.
  for (const Value& id : back) {
    give(call, id.toInt(), 1);
    drops.push(Value::object({{"type", "matter"}, {"id", id}, {"num", 1}}));
  }
  return Value::object({{"cost_matter_id", stone}, {"new_matter", drops}});
});

}  // namespace
}  // namespace standin

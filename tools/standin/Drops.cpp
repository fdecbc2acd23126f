/*
 * Moves drops into and out of the player's state, and makes good what an answer shows but the call
 * has not given. move() sends each drop by its type to a balance, to an item's stack or pieces, or
 * to a token kept at a path. keyOf() names the same things by one key, which holdings() and the
 * notes of what was taken share, so that bookHandedOut() can compare them and pass the shortfall
 * back to move().
 */
#include "standin/Drops.h"

#include <map>

#include "standin/Handler.h"

namespace standin::drops {
namespace {

constexpr int kSundry = 50;
// The type words of the drop records that move what the player keeps.
constexpr char kBalance[] = "user";
constexpr char kItem[] = "matter";
constexpr char kOther[] = "other";
// The other resources that the player keeps: the pagoda's two tokens, where its floors and store keep them.
constexpr struct {
  // The path is both where the token is stored and its key in holdings().
  int id;
  const char* path;
} kKeptOthers[] = {{360, "tower.user_tower.token_1"}, {370, "tower.user_tower.token_2"}};

// Null means either another type or an id that is not kept, so callers use the result as their
// test too.
const char* keptOther(const Value& drop) {
  if (drop["type"].toString() != kOther) return nullptr;
  for (const auto& other : kKeptOthers) {
    if (other.id == drop["id"].toInt()) return other.path;
  }
  return nullptr;
}
constexpr int kFirstNewId = 8000;
constexpr int kFirstForgeStep = 5;

Value goods(const Call& call, const char* table, const Value& itemId) {
  return call.player().get(concat("goods.", table, ".", itemId.toString()));
}

// Pieces and stacks draw on one counter, so no two of them get the same id. A count of 1 gives
// 8001.
int nextId(Call& call) { return kFirstNewId + static_cast<int>(call.player().add("goods.made", 1)); }

// The first shard of a blueprint starts its progress, so that the forge's synthesis lists it.
void openBlueprint(Call& call, const Value& itemId) {
  // Called for every item given: one that is no fragment has no entry here and changes nothing.
  const Value fragment = goods(call, "fragments", itemId);
  if (!fragment.isObject()) return;
  const Value blueprint = fragment["progress_matter_id"];
  // A blueprint already listed keeps its progress rather than gaining a second row.
  if (!call.player().find("blueprints", "matter_id", blueprint).empty()) return;
  const Value type = goods(call, "pieces", blueprint)["matter_type"];
  call.player().append("blueprints", Value::object({{"matter_id", blueprint},
                                                    {"matter_type", type.isUndefined() ? Value(1) : type},
                                                    {"progress", 0},
                                                    {"type", 0}}));
}

}  // namespace

// As the client reads a drop's id, with the ids that fights' awards use beside them.
std::string balanceOf(int id) {
  // Several ids may name one balance: 1 and 31 are both silver, so their amounts add up under one
  // key.
  static const std::map<int, std::string> kBalances{
      {1, "silver"}, {31, "silver"}, {2, "social_exp"}, {32, "social_exp"}, {3, "action_exp"}, {33, "action_exp"},
      {12, "gold"},  {99, "gold"},   {13, "physical"},  {15, "credit"},     {20, "exp"}};
  const auto balance = kBalances.find(id);
  return balance == kBalances.end() ? "" : balance->second;
}

// The fields are filled with defaults first and the item's own description is merged in after
// them. The refine_id follows from the type: type 2 gives 29000 + 5 + 2000 = 31005.
Value newPiece(Call& call, const Value& itemId, int type) {
  Value piece = Value::object({{"id", nextId(call)},
                               {"sys_matter_id", itemId},
                               {"matter_type", type},
                               {"colors", 1},
                               {"own_num", 1},
                               {"position_id", 0},
                               {"position", 0},
                               {"duan", 1},
                               {"refine_id", 29000 + kFirstForgeStep + type * 1000},
                               {"suffix", 0},
                               {"price", goods(call, "prices", itemId)},
                               {"max_xilian_id", 3},
                               {"gem_1", 0}});
  for (const char* stat : {"hp", "attack", "defense", "shenfa", "bone", "in_force"}) piece.set(stat, 0);
  for (int hole = 2; hole <= 6; ++hole) piece.set(concat("gem_", hole), -1);
  for (int wash = 1; wash <= 3; ++wash) piece.set(concat("xilian_", wash), 0);
  piece = merged(std::move(piece), goods(call, "pieces", itemId));
  // Appended only once complete, so the state and the caller get the same piece.
  call.player().append("equipment", piece);
  return piece;
}

void giveItem(Call& call, const Value& itemId, int count) {
  Player& player = call.player();
  if (const Value piece = goods(call, "pieces", itemId); piece.isObject()) {
    // Gear does not stack: a count of 3 makes three pieces, each with its own id.
    for (int each = 0; each < count; ++each) newPiece(call, itemId, piece["matter_type"].toInt());
  } else if (const std::string stack = player.find("items", "sys_matter_id", itemId); !stack.empty()) {
    player.add(stack + ".own_num", count);
  } else {
    const Value kind = goods(call, "kinds", itemId);
    player.append("items", Value::object({{"id", nextId(call)},
                                          {"sys_matter_id", itemId},
                                          {"matter_type", kind.isUndefined() ? Value(kSundry) : kind},
                                          {"own_num", count}}));
  }
  openBlueprint(call, itemId);
}

// Only stacks in "items" are searched, so gear in "equipment" cannot be taken this way.
void takeItem(Call& call, const Value& itemId, int count) {
  // Noted under the key that keyOf() gives, which bookHandedOut() later looks up.
  call.noteTaken(concat("item:", itemId.toString()), count);
  const std::string stack = call.player().find("items", "sys_matter_id", itemId);
  if (stack.empty()) throw Refusal{1, "You lack something that this needs."};
  const int left = static_cast<int>(call.player().add(stack + ".own_num", -count));
  // From a stack of 5, taking 5 leaves 0 and passes, while taking 6 leaves -1 and is refused.
  if (count < 1 || left < 0) throw Refusal{1, "You do not have that many."};
  // No empty stack stays behind; the next gift of this item starts a new one with a new id.
  if (left == 0) call.player().erase(stack);
}

void moveTableRow(Call& call, const Value& rowId, int times) { move(call, goods(call, "drops", rowId), times); }

Value move(Call& call, const Value& drops, int times, int sign) {
  Value moved = Value::list({});
  // A copy, since its "num" is rewritten for the returned list.
  for (Value drop : drops) {
    const int count = drop["num"].toInt() * times;
    if (drop["type"].toString() == kBalance) {
      // pay() takes a cost, so giving is a negative payment: 200 given is -200 paid.
      if (const std::string balance = balanceOf(drop["id"].toInt()); !balance.empty()) call.pay(balance, -sign * count);
    } else if (drop["type"].toString() == kItem) {
      (sign > 0 ? giveItem : takeItem)(call, drop["id"], count);
    } else if (const char* other = keptOther(drop)) {
      // takeItem() notes its own takings; tokens are changed directly, so theirs are noted here.
      if (sign < 0) call.noteTaken(other, count);
      if (call.player().add(other, sign * count) < 0) throw Refusal{1, "You do not have that many."};
    }
    // The listed count is multiplied by `times` but not by `sign`, so it reads the same for giving
    // and taking. Drops that moved nothing are listed too.
    drop.set("num", count);
    moved.push(drop);
  }
  return moved;
}

std::string keyOf(const Value& drop) {
  const std::string type = drop["type"].toString();
  if (type == kBalance) return balanceOf(drop["id"].toInt());
  if (type == kItem) return concat("item:", drop["id"].toString());
  if (const char* other = keptOther(drop)) return other;
  return {};
}

// Stacks and pieces of one item share a key and so are summed: stacks of 3 and 4 and one piece
// make 8.
std::map<std::string, double> holdings(const Player& player) {
  std::map<std::string, double> held;
  for (const auto& [balance, amount] : player.get("user_info").entries()) held[balance] = amount.toNumber();
  for (const Value& stack : player.get("items"))
    held[concat("item:", stack["sys_matter_id"].toString())] += stack["own_num"].toNumber();
  for (const Value& piece : player.get("equipment")) held[concat("item:", piece["sys_matter_id"].toString())] += 1;
  for (const auto& other : kKeptOthers) held[other.path] = player.get(other.path).toNumber();
  return held;
}

namespace {

bool isDropRecord(const Value& value) {
  // An empty key rules out records of things the player does not keep, which could never be
  // booked.
  return value.isObject() && value.has("id") && value.has("num") && !keyOf(value).empty();
}

void collect(const Value& value, const std::string& path, const std::vector<std::string>& shownOnly,
             std::vector<Value>& found) {
  for (const std::string& shown : shownOnly) {
    // The added dot keeps the match to whole keys: "awards" hides "awards.list" but not "awards2".
    if (shown.empty() || path == shown || path.starts_with(shown + ".")) return;
  }
  if (isDropRecord(value)) {
    // A record is taken whole, and nothing nested in it is searched.
    found.push_back(value);
  } else if (value.isObject()) {
    for (const auto& [key, member] : value.entries())
      collect(member, path.empty() ? key : concat(path, ".", key), shownOnly, found);
  } else if (value.isList()) {
    // Members keep the list's own path, without an index, so one shown path covers them all.
    for (const Value& member : value) collect(member, path, shownOnly, found);
  }
}

}  // namespace

std::vector<Value> handedOut(const Value& content, const std::vector<std::string>& shownOnly) {
  std::vector<Value> found;
  collect(content, "", shownOnly, found);
  return found;
}

// `before` must hold the player as he was before the call changed anything, or those changes are
// missed and given twice.
void bookHandedOut(Call& call, const Player& before, const Value& content, const std::vector<std::string>& shownOnly) {
  std::map<std::string, double> told;
  std::map<std::string, Value> records;
  for (const Value& drop : handedOut(content, shownOnly)) {
    const std::string key = keyOf(drop);
    told[key] += drop["num"].toNumber();
    // The first record of each key stands for all of them; its "num" is replaced below.
    records.emplace(key, drop);
  }
  if (told.empty()) return;
  const std::map<std::string, double> was = holdings(before), is = holdings(call.player());
  const auto at = [](const std::map<std::string, double>& figures, const std::string& key) {
    const auto found = figures.find(key);
    return found == figures.end() ? 0.0 : found->second;
  };
  for (const auto& [key, amount] : told) {
    // What was taken is added back, since it hides part of the gain. If 5 are told, he had 2, has
    // 3 and 1 was taken, he gained 2 and is given 3 more.
    const double gained = at(is, key) - at(was, key) + at(call.taken(), key);
    // A call that gave more than it tells keeps it so; nothing is taken back.
    if (amount <= gained) continue;
    Value drop = records[key];
    drop.set("num", amount - gained);
    move(call, Value::list({drop}));
  }
}

}  // namespace standin::drops

// The bag and the blueprints move the player's "items", "equipment" and "blueprints" by what "goods" says of each item.
#include "standin/Drops.h"
#include "standin/Handler.h"

namespace standin {
namespace {

// Each handler looks up paths in the player's state with find and then reads or changes what lies
// there. Selling, using and feeding all go through take, which lowers a stack's own_num and erases
// the stack at zero, so whatever they need from a stack must be read before that. Feeding and
// crafting meet in makeProduct, which turns a blueprint entry into an item or a new piece.
constexpr int kGem = 40, kBlueprint = 60, kRenameCard = 97;
// Progress is held in hundredths, so this is both the threshold for a product and the divisor when
// progress is sold.
constexpr int kComplete = 100;

// Looks up one item in one table, as in "goods.prices.12" for item 12. Callers test the result for
// null to learn whether the table lists the item.
Value goods(const Call& call, const char* table, const Value& itemId) {
  return call.player().get(concat("goods.", table, ".", itemId.toString()));
}

// Turns find's empty path into a refusal, so callers can append a field name to the result without
// testing it.
std::string pathOf(const Call& call, const char* list, const char* key, const Value& id) {
  const std::string path = call.player().find(list, key, id);
  if (path.empty()) throw Refusal{1, "You have no such thing."};
  return path;
}

// Gives what is left of the stack, which goes when that is nothing.
int take(Call& call, const std::string& stack, int count) {
  // The sum after the subtraction serves as the check: 5 held and 2 taken leaves 3, while 7 taken
  // gives -2 and is refused.
  const int left = static_cast<int>(call.player().add(stack + ".own_num", -count));
  // A count below 1 is refused because subtracting a negative count would make the stack grow.
  if (count < 1 || left < 0) throw Refusal{1, "You do not have that many."};
  if (left == 0) call.player().erase(stack);
  return left;
}

// Types above 3 go out as plain items and give an empty list; the others become a new piece, which
// is returned as a list of one for the answer.
Value makeProduct(Call& call, const Value& blueprint) {
  const int type = blueprint["matter_type"].toInt();
  if (type > 3) {
    drops::giveItem(call, blueprint["matter_id"], 1);
    return Value::list({});
  }
  return Value::list({drops::newPiece(call, blueprint["matter_id"], type)});
}

const Handler kList("PackageService.getPackageList", [](Call& call) {
  Value pieces = Value::list({}), blueprints = pieces, gems = pieces, sundries = pieces;
  for (const Value& piece : call.player().get("equipment")) {
    // Pieces with a position other than 0 are left out of the list.
    if (piece["position_id"].toInt() == 0) pieces.push(piece);
  }
  for (const Value& stack : call.player().get("items")) {
    const int type = stack["matter_type"].toInt();
    (type == kGem ? gems : type == kBlueprint ? blueprints : sundries).push(stack);
  }
  return Value::object({{"zhuangbei", Value::object({{"zhuangbei", pieces}, {"tuzhi", blueprints}})},
                        {"other", Value::object({{"all", sundries}})},
                        {"stone", gems}});
});

const Handler kSell("PackageService.sell", [](Call& call) {
  const std::string piece = call.player().find("equipment", "id", call.args[2]);
  // The price must be read before take, which may erase the piece that holds it. A piece carries
  // its own price; a stack is priced by the table.
  const Value price = piece.empty() ? goods(call, "prices", call.args[1]) : call.player().get(piece + ".price");
  const int count = call.args[3].toInt();
  take(call, piece.empty() ? pathOf(call, "items", "id", call.args[2]) : piece, count);
  const double silver = price.toNumber() * count;
  call.player().add("user_info.silver", silver);
  return Value::object({{"silver", silver}});
});

const Handler kUse("PackageService.doUse", [](Call& call) {
  const std::string path = pathOf(call, "items", "id", call.args[2]);
  // Read ahead of take, because matter_type and drop_need are still needed once the last of the
  // stack is gone.
  const Value stack = call.player().get(path);
  const int count = call.args[4].isNull() ? 1 : call.args[4].toInt();
  const int left = take(call, path, count);

  if (stack["matter_type"].toInt() == kRenameCard) {
    if (call.args[3].toString().size() < 2) throw Refusal{1, "That name is too short."};
    call.player().set("user_info.zm_name", call.args[3]);
    return Value::object({{"user_info", call.player().get("user_info")}});
  }
  // An item listed under "disciples" answers with that entry and returns before any drops are
  // moved.
  if (const Value disciple = goods(call, "disciples", call.args[1]); !disciple.isNull()) {
    return Value::object({{"dizi", disciple}});
  }
  // A braced list is evaluated from left to right, so drop_need is moved, with -1, before the
  // contents are.
  return Value::object(
      {{"result", Value::object({{"left_num", left},
                                 {"drop_need", drops::move(call, stack["drop_need"], count, -1)},
                                 {"drop_info", drops::move(call, goods(call, "contents", call.args[1]), count)}})}});
});

const Handler kBlueprints("DuanzaoService.getTuZhiInfo", [](Call& call) {
  Value fragments = Value::list({}), materials = Value::object();
  for (const Value& stack : call.player().get("items")) {
    const Value fragment = goods(call, "fragments", stack["sys_matter_id"]);
    // A stack with a "fragments" entry is sent whole, with that entry merged in; any other is
    // reduced to its id and number held.
    if (fragment.isNull()) {
      materials.set(stack["sys_matter_id"].toString(), stack["own_num"]);
    } else {
      fragments.push(merged(stack, fragment));
    }
  }
  return Value::object(
      {{"progress", call.player().get("blueprints")}, {"user_matter", fragments}, {"dazao_matter", materials}});
});

const Handler kFeed("DuanzaoService.tuZhiDaZao", [](Call& call) {
  Player& player = call.player();
  const std::string stack = pathOf(call, "items", "id", call.args[1]);
  const Value fragment = goods(call, "fragments", player.get(stack + ".sys_matter_id"));
  // The fragment names the blueprint that it advances, so the player must hold an entry for that
  // blueprint too.
  const std::string blueprint = pathOf(call, "blueprints", "matter_id", fragment["progress_matter_id"]);
  const int count = call.args[2].toInt();
  const double percent = player.add(blueprint + ".progress", fragment["effect"].toNumber() * count);
  Value answer = Value::object({{"own_num", take(call, stack, count)}, {"percent", percent}});
  // Progress of 80 fed with 3 fragments of effect 10 reaches 110: one product is made and 10
  // stays. The answer's percent is the 110, taken before the subtraction.
  if (percent >= kComplete) {
    player.add(blueprint + ".progress", -kComplete);
    answer.set("new_matter", makeProduct(call, player.get(blueprint)));
  }
  return answer;
});

// Pays with the recipe's items instead of progress, which stays as it was. The answer names only
// the cost.
const Handler kCraft("DuanzaoService.tuZhiDaZao2", [](Call& call) {
  const Value cost = goods(call, "recipes", call.args[1]);
  for (const auto& [itemId, count] : cost.entries()) drops::takeItem(call, itemId, count.toInt());
  makeProduct(call, call.player().get(pathOf(call, "blueprints", "matter_id", call.args[1])));
  return Value::object({{"cost", cost}});
});

const Handler kSellProgress("DuanzaoService.sell", [](Call& call) {
  const std::string progress = pathOf(call, "blueprints", "matter_id", call.args[1]) + ".progress";
  // The cast drops the fraction: a price of 250 at progress 33 gives 82.5, paid as 82. Progress
  // has to be read here, before it is set to 0 below.
  const int silver = static_cast<int>(goods(call, "prices", call.args[1]).toNumber() *
                                      call.player().get(progress).toNumber() / kComplete);
  call.player().set(progress, 0);
  return Value::object({{"silver", silver}, {"silver_balance", call.player().add("user_info.silver", silver)}});
});

}  // namespace
}  // namespace standin

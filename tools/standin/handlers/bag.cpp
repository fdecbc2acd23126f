// The bag and the blueprints move the player's "items", "equipment" and "blueprints" by what "goods" says of each item.
#include <map>

#include "standin/Handler.h"

namespace standin {
namespace {

constexpr int kGem = 40, kSundry = 50, kBlueprint = 60, kRenameCard = 97;
constexpr int kComplete = 100;

Value goods(const Call& call, const char* table, const Value& itemId) {
  return call.player().get(concat("goods.", table, ".", itemId.toString()));
}

std::string pathOf(const Call& call, const char* list, const char* key, const Value& id) {
  const std::string path = call.player().find(list, key, id);
  if (path.empty()) throw Refusal{1, "You have no such thing."};
  return path;
}

int nextId(const Call& call) {
  constexpr int kFirstNewId = 8000;
  return kFirstNewId + static_cast<int>(call.player().add("goods.made", 1));
}

// Gives what is left of the stack, which goes when that is nothing.
int take(Call& call, const std::string& stack, int count) {
  const int left = static_cast<int>(call.player().add(stack + ".own_num", -count));
  if (count < 1 || left < 0) throw Refusal{1, "You do not have that many."};
  if (left == 0) call.player().erase(stack);
  return left;
}

void takeItem(Call& call, const Value& itemId, int count) {
  const std::string stack = call.player().find("items", "sys_matter_id", itemId);
  if (stack.empty()) throw Refusal{1, "You lack something that this needs."};
  take(call, stack, count);
}

void giveItem(Call& call, const Value& itemId, int count) {
  Player& player = call.player();
  if (const std::string stack = player.find("items", "sys_matter_id", itemId); !stack.empty()) {
    player.add(stack + ".own_num", count);
  } else {
    player.append(
        "items",
        Value::object({{"id", nextId(call)}, {"sys_matter_id", itemId}, {"matter_type", kSundry}, {"own_num", count}}));
  }
}

// Gives or, with a sign of -1, takes the drops of one use so many times, and lists them.
Value moveDrops(Call& call, const Value& drops, int times, int sign) {
  static const std::map<int, std::string> kBalances{{1, "silver"}, {2, "exp"}, {12, "gold"}, {13, "physical"}};
  Value moved = Value::list({});
  for (Value drop : drops) {
    const int count = drop["num"].toInt() * times;
    if (drop["type"].toString() == "user") {
      call.pay(kBalances.at(drop["id"].toInt()), -sign * count);
    } else {
      (sign > 0 ? giveItem : takeItem)(call, drop["id"], count);
    }
    drop.set("num", count);
    moved.push(drop);
  }
  return moved;
}

Value makeProduct(Call& call, const Value& blueprint) {
  const int type = blueprint["matter_type"].toInt();
  if (type > 3) {
    giveItem(call, blueprint["matter_id"], 1);
    return Value::list({});
  }
  const Value piece = Value::object({{"id", nextId(call)},
                                     {"sys_matter_id", blueprint["matter_id"]},
                                     {"matter_type", type},
                                     {"own_num", 1},
                                     {"position_id", 0},
                                     {"duan", 1},
                                     {"refine_id", 29005 + type * 1000},
                                     {"price", goods(call, "prices", blueprint["matter_id"])},
                                     {"max_xilian_id", 3},
                                     {"gem_1", 0},
                                     {"gem_2", -1},
                                     {"gem_3", -1},
                                     {"gem_4", -1},
                                     {"gem_5", -1},
                                     {"gem_6", -1}});
  call.player().append("equipment", piece);
  return Value::list({piece});
}

const Handler kList("PackageService.getPackageList", [](Call& call) {
  Value pieces = Value::list({}), blueprints = pieces, gems = pieces, sundries = pieces;
  for (const Value& piece : call.player().get("equipment")) {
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
  const Value price = piece.empty() ? goods(call, "prices", call.args[1]) : call.player().get(piece + ".price");
  const int count = call.args[3].toInt();
  take(call, piece.empty() ? pathOf(call, "items", "id", call.args[2]) : piece, count);
  const double silver = price.toNumber() * count;
  call.player().add("user_info.silver", silver);
  return Value::object({{"silver", silver}});
});

const Handler kUse("PackageService.doUse", [](Call& call) {
  const std::string path = pathOf(call, "items", "id", call.args[2]);
  const Value stack = call.player().get(path);
  const int count = call.args[4].isNull() ? 1 : call.args[4].toInt();
  const int left = take(call, path, count);

  if (stack["matter_type"].toInt() == kRenameCard) {
    if (call.args[3].toString().size() < 2) throw Refusal{1, "That name is too short."};
    call.player().set("user_info.zm_name", call.args[3]);
    return Value::object({{"user_info", call.player().get("user_info")}});
  }
  if (const Value disciple = goods(call, "disciples", call.args[1]); !disciple.isNull()) {
    return Value::object({{"dizi", disciple}});
  }
  return Value::object(
      {{"result", Value::object({{"left_num", left},
                                 {"drop_need", moveDrops(call, stack["drop_need"], count, -1)},
                                 {"drop_info", moveDrops(call, goods(call, "contents", call.args[1]), count, 1)}})}});
});

const Handler kBlueprints("DuanzaoService.getTuZhiInfo", [](Call& call) {
  Value fragments = Value::list({}), materials = Value::object();
  for (const Value& stack : call.player().get("items")) {
    const Value fragment = goods(call, "fragments", stack["sys_matter_id"]);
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
  const std::string blueprint = pathOf(call, "blueprints", "matter_id", fragment["progress_matter_id"]);
  const int count = call.args[2].toInt();
  const double percent = player.add(blueprint + ".progress", fragment["effect"].toNumber() * count);
  Value answer = Value::object({{"own_num", take(call, stack, count)}, {"percent", percent}});
  if (percent >= kComplete) {
    player.add(blueprint + ".progress", -kComplete);
    answer.set("new_matter", makeProduct(call, player.get(blueprint)));
  }
  return answer;
});

const Handler kCraft("DuanzaoService.tuZhiDaZao2", [](Call& call) {
  const Value cost = goods(call, "recipes", call.args[1]);
  for (const auto& [itemId, count] : cost.entries()) takeItem(call, itemId, count.toInt());
  makeProduct(call, call.player().get(pathOf(call, "blueprints", "matter_id", call.args[1])));
  return Value::object({{"cost", cost}});
});

const Handler kSellProgress("DuanzaoService.sell", [](Call& call) {
  const std::string progress = pathOf(call, "blueprints", "matter_id", call.args[1]) + ".progress";
  const int silver = static_cast<int>(goods(call, "prices", call.args[1]).toNumber() *
                                      call.player().get(progress).toNumber() / kComplete);
  call.player().set(progress, 0);
  return Value::object({{"silver", silver}, {"silver_balance", call.player().add("user_info.silver", silver)}});
});

}  // namespace
}  // namespace standin

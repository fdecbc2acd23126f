// The player's divine furnaces: infusing and restoring move pieces between the lists, training raises a furnace by the
// experience that each melted record names, and the stones, amber and silver that each costs or returns are kept. The
// exchange is paid in the furnace's stones.
#include <array>

#include "platform/data/Strings.h"
#include "standin/Drops.h"
#include "standin/Handler.h"

namespace standin {
namespace {

// Both tables are read with node - 1, so their order is the furnaces' numbering: node 1 is
// qinglong with a top level of 60, node 4 is xuanwu with 40. Move an entry in one and the other
// must follow.
constexpr std::array<const char*, 4> kAmberWords = {"qinglong", "baihu", "zhuque", "xuanwu"};
constexpr std::array<int, 4> kTopLevels = {60, 60, 60, 40};
constexpr int kSilverPerExp = 3;
constexpr int kFurnaceStonesSpent = 5;
constexpr int kMatterStonesSpent = 2;
// Which synthesis of the run fails, so that both outcomes can be seen.
constexpr int kFailingSynthesis = 2;

// The total experience at which a level is reached, counted from the start and not from the level
// before: 0 for level 1, 100 for level 2, 300 for level 3, 600 for level 4. A furnace's exp is
// therefore never reduced when it rises.
int needExp(int level) { return (level - 1) * level * 50; }

// Node counts from 1, and at() throws for a node outside 1 to 4. Node 2 with kind 3 gives
// furnace.blood_resource.baihu_3.
std::string amberPath(int node, int kind) {
  return concat("furnace.blood_resource.", kAmberWords.at(node - 1), "_", kind);
}

// The furnace stone of a node, or the matter stone of a kind.
std::string stonePath(const Player& player, const Value& sysMatterId) {
  // The furnace stones are searched first, so an id that stood in both lists would mean the
  // furnace stone. The path returned ends in ".num", which stoneBalance relies on.
  for (const char* list : {"furnace.furnstone", "furnace.matterstone"}) {
    if (const std::string path = player.find(list, "sys_matter_id", sysMatterId); !path.empty()) return path + ".num";
  }
  throw Refusal{1, "That is no stone of the furnace."};
}

// Takes the path of a count, not of its record: the last four characters are cut without a check,
// so furnace.furnstone.0.num leads to furnace.furnstone.0.
Value stoneBalance(const Player& player, const std::string& path) {
  const std::string record = path.substr(0, path.size() - 4);  // Without ".num".
  return Value::object({{"sys_matter_id", player.get(record + ".sys_matter_id")}, {"num", player.get(path)}});
}

const Handler kInfuse("FurnaceService.getSuit", [](Call& call) {
  Player& player = call.player();
  const int node = call.args[3].toInt();
  if (node < 1 || node > 4) throw Refusal{1, "There is no such furnace."};
  // The request names the piece but not its group, so all four lists are searched and the first
  // match is used. The refusal after the loop is reached only when none of them holds the id.
  for (int group = 0; group < 4; ++group) {
    const std::string list = concat("furnace.groups.", group);
    const std::string path = player.find(list, "id", call.args[1]);
    if (path.empty()) continue;
    Value piece = player.get(path);
    if (piece["suffix"].toInt() > 0) throw Refusal{1, "That piece is in a suit already."};
    const int kind = piece["matter_type"].toInt();
    if (player.add(amberPath(node, kind), -piece["furn_blood"].toInt()) < 0)
      throw Refusal{1, "You need more blood amber."};
    const double silver = call.pay("silver", piece["furn_silver"].toNumber());
    player.erase(path);
    // The suffix records which furnace holds the piece, and the two stone counts are what kRestore
    // pays back later. They are written before the append so that the infused list receives the
    // finished record.
    piece.set("suffix", node).set("furn_stone_num", 4).set("matter_stone_num", 2);
    player.append("furnace.infused", piece);
    return Value::object({{"bal_silver", silver},
                          {"furn_type", node},
                          {"type", kind},
                          {"bal_blood", player.get(amberPath(node, kind))}});
  }
  throw Refusal{1, "You have no such piece."};
});

const Handler kRestore("FurnaceService.reduce", [](Call& call) {
  Player& player = call.player();
  const std::string path = player.find("furnace.infused", "id", call.args[1]);
  if (path.empty()) throw Refusal{1, "That piece is in no suit."};
  Value piece = player.get(path);
  const int node = piece["suffix"].toInt();
  const int kind = piece["matter_type"].toInt();
  // Node and kind become list indexes just below, so a piece whose numbers fall outside them is
  // refused before anything is changed.
  if (node < 1 || node > 4 || kind < 1 || kind > 3) throw Refusal{1, "That piece cannot be restored."};
  // Here the stones are found by position and not by sys_matter_id: the furnace stones must stay
  // in order of node and the matter stones in order of kind. A piece of node 3 and kind 2 credits
  // furnstone.2 and matterstone.1.
  const std::string furnaceStone = concat("furnace.furnstone.", node - 1, ".num");
  const std::string matterStone = concat("furnace.matterstone.", kind - 1, ".num");
  player.add(furnaceStone, piece["furn_stone_num"].toInt());
  player.add(matterStone, piece["matter_stone_num"].toInt());
  player.erase(path);
  // The piece goes to the last group whichever one it came from. Suffix 0 marks it as free,
  // without which kInfuse would refuse it.
  player.append("furnace.groups.3", piece.set("suffix", 0));
  return Value::object({{"furn_stone_balance", stoneBalance(player, furnaceStone)},
                        {"matter_stone_balance", stoneBalance(player, matterStone)}});
});

const Handler kMelt("FurnaceService.melting", [](Call& call) {
  Player& player = call.player();
  const std::string furnace = player.find("furnace.info", "furn_id", call.args[1]);
  if (furnace.empty()) throw Refusal{1, "There is no such furnace."};
  int gained = 0;
  // An id is looked up among the single pieces first and then among the stacks, of which one unit
  // is taken. A single piece named twice is gone by its second turn, and is refused unless a stack
  // has the same id.
  for (const Value& record : call.args[2]) {
    if (const std::string piece = player.find("furnace.melt_pieces", "id", record["id"]); !piece.empty()) {
      gained += player.get(piece + ".exp").toInt();
      player.erase(piece);
      continue;
    }
    const std::string stack = player.find("furnace.melt_matter", "id", record["id"]);
    if (stack.empty() || player.add(stack + ".own_num", -1) < 0) throw Refusal{1, "You have no more of that."};
    // The experience is read before an emptied stack is erased, since its record is gone
    // afterwards.
    gained += player.get(stack + ".exp").toInt();
    if (player.get(stack + ".own_num").toInt() == 0) player.erase(stack);
  }
  const double silver = call.pay("silver", kSilverPerExp * gained);
  const int node = player.get(furnace + ".node").toInt();
  int level = player.get(furnace + ".level").toInt();
  // The gain joins the running total, and the loop may then climb several levels at once: from
  // level 1, a total of 350 passes 100 and 300 but not 600, and ends at level 3. It stops at the
  // node's top level, while the experience goes on adding up.
  const int exp = player.add(furnace + ".exp", gained);
  while (level < kTopLevels.at(node - 1) && exp >= needExp(level + 1)) ++level;
  player.set(furnace + ".level", level);
  // The id holds node and level together, so node 2 at level 3 is 203. It changes with each level,
  // and the next melting must name the new id, as the furnace is looked up by it.
  player.set(furnace + ".furn_id", node * 100 + level);
  return Value::object({{"cur_exp", exp}, {"up_furn_id", node * 100 + level}, {"cur_silver", silver}});
});

const Handler kSynthesise("FurnaceService.getBloodAmber", [](Call& call) {
  Player& player = call.player();
  const int node = call.args[1].toInt();
  const int kind = call.args[2].toInt();
  const int payment = call.args[3].toInt();
  if (node < 1 || node > 4 || kind < 1 || kind > 3 || payment < 1 || payment > 3) throw Refusal{1, "No such amber."};
  // Payment 1 is silver, 2 is gold and 3 is shenfu; the price list is in the same order, read with
  // payment - 1.
  const double price = call.data("FurnaceService.getInfo")["get_blood_cost"][payment - 1]["key"].toNumber();
  if (payment == 1) call.pay("silver", price);
  if (payment == 2) call.pay("gold", price);
  if (payment == 3 && player.add("furnace.shenfu", -price) < 0) throw Refusal{1, "You need more shenfu."};

  const std::string furnaceStone = concat("furnace.furnstone.", node - 1, ".num");
  const std::string matterStone = concat("furnace.matterstone.", kind - 1, ".num");
  if (player.add(furnaceStone, -kFurnaceStonesSpent) < 0 || player.add(matterStone, -kMatterStonesSpent) < 0) {
    throw Refusal{1, "You need more stones."};
  }
  // The count is kept with the player, so his first synthesis succeeds, the second fails and the
  // later ones succeed. Payment and stones are spent either way.
  const int count = player.add("furnace.syntheses", 1);
  const bool made = count != kFailingSynthesis;
  // Adding 0 after a failure still yields the balance that the answer reports.
  const int amber = player.add(amberPath(node, kind), made ? 1 : 0);
  return Value::object(
      {{"user_silver", player.get("user_info.silver")},
       {"user_gold", player.get("user_info.gold")},
       {"user_shenfu", player.get("furnace.shenfu")},
       {"get_stone", Value::object({{"furn_type", node}, {"matter_type", kind}, {"new_stone_num", amber}})},
       {"cost_stone", Value::object({{"furn_stone", stoneBalance(player, furnaceStone)},
                                     {"matter_stone", stoneBalance(player, matterStone)}})},
       {"status", made ? 1 : 0}});
});

const Handler kStore("FurnaceService.suitStoreInit", [](Call& call) {
  const Player& player = call.player();
  Value store = Value::list();
  for (Value good : player.get("furnace.store")) {
    // The number held is looked up for each answer, so it follows infusing, restoring and buying.
    // A good whose resource is in neither stone list makes the whole request a refusal.
    store.push(good.set("own_num", player.get(stonePath(player, good["resource_id"]))));
  }
  return Value::object({{"store", store}});
});

const Handler kBuy("FurnaceService.suitStoreBuy", [](Call& call) {
  Player& player = call.player();
  const std::string path = player.find("furnace.store", "id", call.args[1]);
  if (path.empty()) throw Refusal{1, "That is no longer offered."};
  const Value good = player.get(path);
  const std::string held = stonePath(player, good["resource_id"]);
  // The good's num is its price in stones; what the player receives is its drop. The entry stays
  // in the store and can be bought again while the stones last.
  if (player.add(held, -good["num"].toInt()) < 0) throw Refusal{1, "You do not hold enough for it."};
  const Value bought = drops::move(call, good["drop"]);
  return Value::object({{"res_id", good["resource_id"]}, {"bal_res", player.get(held)}, {"drop", bought}});
});

}  // namespace
}  // namespace standin

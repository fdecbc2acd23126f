/*
 * Turns the differently laid out parts of the opening answer into one flat table of balances under
 * string keys. The update methods for those parts write silently; updateSingle later changes one
 * key and is the writer that emits. The stones also have item ids, and keyOfStone leads from such
 * an id back to its key.
 */
#include "view/scene/supersuit/model/StoneDataManger.h"

#include <array>

#include "core/Lan.h"
#include "platform/data/Strings.h"

namespace {

// By node, then by item kind.
constexpr std::array<int, 4> kFurnaceStones = {90003044, 90003047, 90003045, 90003046};
constexpr std::array<int, 3> kMatterStones = {90003041, 90003042, 90003043};
constexpr int kFirstMatterStoneKey = 5;

// How the opening answer names each node's amber, and the texts of their names.
constexpr std::array<const char*, 4> kAmberWords = {"qinglong", "baihu", "zhuque", "xuanwu"};
constexpr int kFirstAmberName = 1000024;
constexpr int kShenfuName = 1000023;

}  // namespace

// A node outside 1 to 4 gives 0, which is no stone's id.
int StoneDataManger::furnaceStoneId(int node) { return node >= 1 && node <= 4 ? kFurnaceStones[node - 1] : 0; }

int StoneDataManger::matterStoneId(int kind) { return kind >= 1 && kind <= 3 ? kMatterStones[kind - 1] : 0; }

std::string StoneDataManger::keyOfStone(int sysMatterId) {
  for (int node = 1; node <= 4; ++node) {
    if (kFurnaceStones[node - 1] == sysMatterId) return std::to_string(node);
  }
  // Kinds follow the nodes' keys: 90003043 is kind 3, so its key is 5 + 3 - 1 = "7".
  for (int kind = 1; kind <= 3; ++kind) {
    if (kMatterStones[kind - 1] == sysMatterId) return std::to_string(kFirstMatterStoneKey + kind - 1);
  }
  return {};
}

std::string StoneDataManger::amberKey(int node, int kind) { return concat(node, "_", kind); }

std::string StoneDataManger::getStoneName(const std::string& key) {
  if (key == SHENFU) return Lan::t(kShenfuName);
  for (int node = 1; node <= 4; ++node) {
    for (int kind = 1; kind <= 3; ++kind) {
      // The name texts run by node, three kinds each: "2_3" gives 1000024 + 3 + 2 = 1000029.
      if (key == amberKey(node, kind)) return Lan::t(kFirstAmberName + (node - 1) * 3 + kind - 1);
    }
  }
  return {};
}

void StoneDataManger::updateXuePo(const Value& bloodResource) {
  if (!bloodResource.isObject()) return;
  for (int node = 1; node <= 4; ++node) {
    for (int kind = 1; kind <= 3; ++kind) {
      // The count sent as "baihu_3" is kept under "2_3".
      hash.add(amberKey(node, kind), bloodResource[concat(kAmberWords[node - 1], "_", kind)].toInt());
    }
  }
}

void StoneDataManger::updateYuanshi(const Value& furnstone) {
  if (!furnstone.isContainer()) return;
  // The list counts from 0, the nodes from 1.
  for (int node = 1; node <= 4; ++node) hash.add(std::to_string(node), furnstone[node - 1]["num"].toInt());
}

void StoneDataManger::updateJingShi(const Value& matterstone) {
  if (!matterstone.isContainer()) return;
  for (int kind = 1; kind <= 3; ++kind) {
    hash.add(std::to_string(kFirstMatterStoneKey + kind - 1), matterstone[kind - 1]["num"].toInt());
  }
}

void StoneDataManger::updateShenfu(const Value& shenfu) { hash.add(SHENFU, shenfu.toInt()); }

void StoneDataManger::updateSingle(const std::string& key, double balance) {
  // A balance that comes before its key was filled is dropped without an event.
  if (!hash.contain(key)) return;
  hash.add(key, Value(balance).toInt());
  emit(STONE_DATA_UPDATE);
}

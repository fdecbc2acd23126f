// The balances of the furnace's own resources, by key: blood amber "1_1" to "4_3" (node and item kind), furnace stones
// "1" to "4" (by node), matter stones "5" to "7" (item kinds 1 to 3) and "shenfu". It lasts as long as the client.
#pragma once

#include <string>

#include "core/HashMap.h"
#include "platform/base/Object.h"
#include "platform/data/Value.h"

class StoneDataManger : public Object {
 public:
  static constexpr EventType<> STONE_DATA_UPDATE{"stone_data_update"};
  static constexpr char SHENFU[] = "shenfu";

  static StoneDataManger& getInstance() { return singleton<StoneDataManger>(); }

  // The item ids of the stones, which answers use in place of the keys; they do not follow the node order.
  static int furnaceStoneId(int node);
  static int matterStoneId(int kind);
  // The key of a stone's item id; empty for any other id.
  static std::string keyOfStone(int sysMatterId);
  static std::string amberKey(int node, int kind);

  // Blood amber and shenfu have names; the stones and unknown keys give the empty text.
  static std::string getStoneName(const std::string& key);

  // 0 for a key that is not held.
  int getValue(const std::string& key) const { return hash.getValue(key); }

  // From the opening answer; a missing object or list changes nothing. They announce nothing.
  void updateXuePo(const Value& bloodResource);
  void updateYuanshi(const Value& furnstone);
  void updateJingShi(const Value& matterstone);
  void updateShenfu(const Value& shenfu);
  // Only a key that is held takes the balance, and then it is announced.
  void updateSingle(const std::string& key, double balance);

  HashMap<std::string, int> hash;
};

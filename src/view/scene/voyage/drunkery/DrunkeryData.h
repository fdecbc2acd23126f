// The tavern of the city where the ship lies ("result" of "ShippingService.showDrunkery").
#pragma once

#include <vector>

#include "platform/base/Ref.h"
#include "platform/data/Value.h"
#include "view/scene/voyage/dataModel/DrunkeryCityGoodData.h"
#include "view/scene/voyage/drunkery/DrunkeryAbroadGoodsData.h"

// Turns the server's answer into typed records once, in the constructor. The goods records are
// shared by reference with the cards that show them, and the panels write the running waits back
// into them, so this is live state and not just a copy of the answer.
struct DrunkeryData : RefCounted {
  explicit DrunkeryData(const Value& result) {
    uid = result["uid"].toInt();
    city_id = result["city_id"].toInt();
    now_time = result["now_time"].toInt();
    refresh_need_gold = result["refresh_need_gold"].toInt();
    refresh_left_time = result["refresh_left_time"].toInt();
    // A missing status must not read as 0, because 0 means that a reward waits.
    top_reward_status = result.has("top_reward_status") ? result["top_reward_status"].toInt() : -1;
    for (const Value& entry : result["city_goods"]) city_goods.push_back(make<DrunkeryCityGoodData>(entry));
    for (const Value& entry : result["abroad_goods"]) abroad_goods.push_back(make<DrunkeryAbroadGoodsData>(entry));
    // Kept as raw values: a DrunkeryPageItem takes a Value and reads it through DrunkeryUserData
    // when it draws.
    for (const Value& entry : result["user_goods"]) user_goods.push_back(entry);
  }

  int uid = 0;
  int city_id = 0;
  int now_time = 0;
  int refresh_need_gold = 0;
  int refresh_left_time = 0;   // 0: a free refresh is allowed.
  int top_reward_status = -1;  // 0: a share-ranking reward waits.
  std::vector<Ref<DrunkeryCityGoodData>> city_goods;
  std::vector<Ref<DrunkeryAbroadGoodsData>> abroad_goods;
  std::vector<Value> user_goods;
};

// The city market ("result" of "ShippingService.showShop"): the city's goods and the hold, in the server's order.
#pragma once

#include <vector>

#include "platform/base/Ref.h"
#include "platform/data/Value.h"
#include "view/scene/voyage/dataModel/MyGoodData.h"
#include "view/scene/voyage/jiaoyi/CityGoodData.h"

struct ShopData : RefCounted {
  explicit ShopData(const Value& result) {
    uid = result["uid"].toInt();
    city_id = result["city_id"].toInt();
    card_num = result["card_num"].toInt();
    card_cost_gold = result["card_cost_gold"].toInt();
    for (const Value& entry : result["city_goods"]) city_goods.push_back(make<CityGoodData>(entry));
    for (const Value& entry : result["user_goods"]) user_goods.push_back(make<MyGoodData>(entry));
  }

  int uid = 0;
  int city_id = 0;
  int card_num = 0;        // Price-control cards held.
  int card_cost_gold = 0;  // A price change without a card.
  std::vector<Ref<CityGoodData>> city_goods;
  std::vector<Ref<MyGoodData>> user_goods;
};

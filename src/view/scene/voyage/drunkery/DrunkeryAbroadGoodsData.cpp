/*
 * Copies the server's columns first and then derives the city's name and the price grade, since
 * both lookups need the copied ids. A null entry keeps the defaults.
 */
#include "view/scene/voyage/drunkery/DrunkeryAbroadGoodsData.h"

#include "model/tb/Columns.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/voyage/ShipingCityTb.h"
#include "model/tb/voyage/ShippingGoodsTb.h"
#include "view/scene/voyage/dataModel/VoyageGoods.h"

DrunkeryAbroadGoodsData::DrunkeryAbroadGoodsData(const Value& entry) {
  if (entry.isNull()) return;
  copyColumns(entry, CopyRule::Present,
              {{"city_id", city_id},
               {"goods_id", goods_id},
               {"special_type", special_type},
               {"price", price},
               {"new_price", new_price},
               {"share_time", share_time},
               {"is_neighbor", is_neighbor}});
  if (const auto city = getTb<ShipingCityTb>(city_id)) name = city->name;
  // Without a row the grade stays 0, which is kNormal.
  if (const auto row = VoyageGoods::rowHere(goods_id)) price_status = VoyageGoods::priceStatus(*row, new_price);
}

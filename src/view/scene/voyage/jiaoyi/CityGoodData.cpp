/*
 * Reads a market entry, then adds the limit and volume from the goods' table row; without a row
 * both stay 0.
 */
#include "view/scene/voyage/jiaoyi/CityGoodData.h"

#include "model/tb/Columns.h"
#include "model/tb/voyage/ShippingGoodsTb.h"
#include "view/scene/voyage/dataModel/VoyageGoods.h"

CityGoodData::CityGoodData(const Value& entry) : CityGoods(entry) {
  if (entry.isNull()) return;
  copyColumns(entry, CopyRule::Present, {{"left_num", left_num}, {"can_buy", can_buy}});
  if (const auto row = VoyageGoods::rowHere(goods_id)) {
    special_limit_num = row->buy_limit;
    volume = row->volume;
  }
}

/*
 * Fills a hold entry from the server's columns and completes it with name and unit volume from the
 * table row. The lookup needs goods_id, so it follows the copy.
 */
#include "view/scene/voyage/dataModel/MyGoodData.h"

#include "model/tb/Columns.h"
#include "model/tb/voyage/ShippingGoodsTb.h"
#include "view/scene/voyage/dataModel/VoyageGoods.h"

MyGoodData::MyGoodData(const Value& entry) {
  // A null entry keeps the defaults, among them can_sell as kSellable.
  if (entry.isNull()) return;
  copyColumns(entry, CopyRule::Present,
              {{"goods_id", goods_id},
               {"price", price},
               {"my_price", my_price},
               {"show_price", show_price},
               {"bargain_price", bargain_price},
               {"num", num},
               {"special_type", special_type},
               {"can_sell", can_sell}});
  if (const auto row = VoyageGoods::rowHere(goods_id)) {
    name = row->name;
    volume = row->volume;
  }
}

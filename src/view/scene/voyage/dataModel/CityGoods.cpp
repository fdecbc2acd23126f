/*
 * Fills one goods record from a server entry, then looks up its table row by the goods_id just
 * copied, so the copy must come first. A null entry or a missing row leaves the defaults.
 */
#include "view/scene/voyage/dataModel/CityGoods.h"

#include "model/tb/Columns.h"
#include "model/tb/voyage/ShippingGoodsTb.h"
#include "view/scene/voyage/dataModel/VoyageGoods.h"

CityGoods::CityGoods(const Value& entry) {
  if (entry.isNull()) return;
  copyColumns(entry, CopyRule::Present,
              {{"goods_id", goods_id}, {"price", price}, {"show_price", show_price}, {"special_type", special_type}});
  if (const auto row = VoyageGoods::rowHere(goods_id)) {
    name = row->name;
    price_status = VoyageGoods::priceStatus(*row, show_price);
  }
}

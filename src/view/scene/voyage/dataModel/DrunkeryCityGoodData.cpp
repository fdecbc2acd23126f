/*
 * Adds the tavern's share fields to the city goods record, whose constructor has already read the
 * common columns.
 */
#include "view/scene/voyage/dataModel/DrunkeryCityGoodData.h"

#include "model/tb/Columns.h"

DrunkeryCityGoodData::DrunkeryCityGoodData(const Value& entry) : CityGoods(entry) {
  copyColumns(entry, CopyRule::Present, {{"is_share", is_share}, {"share_left_time", share_left_time}});
}

/*
 * Copies a voyage answer into the lasting record, field by field, and adds the hold's capacity
 * from the ship level table. LoginDataManger calls it and then lengthens left_time for its
 * countdown, so the raw value stands here just briefly.
 */
#include "view/scene/voyage/dataModel/MainVoyageData.h"

#include "model/tb/TbResourceManager.h"
#include "model/tb/voyage/VoyageBoatLevelTb.h"

void MainVoyageData::update(const Value& result) {
  if (result.isNull()) return;
  uid = result["uid"].toInt();
  zm_name = result["zm_name"].toString();
  level = result["level"].toInt();
  ship_status = result["ship_status"].toInt();
  shipping_level = result["shipping_level"].toInt();
  ticket = result["ticket"].toNumber();
  from_city_id = result["from_city_id"].toInt();
  to_city_id = result["to_city_id"].toInt();
  token = result["token"].toInt();
  volume = result["volume"].toInt();
  ship_level = result["ship_level"].toInt();
  ship_id = result["ship_id"].toInt();
  refresh_time = result["refresh_time"].toInt();
  token_price = result["token_price"].toInt();
  // Absence is tested because 0 already means a reward is waiting; a plain toInt() could not tell
  // the two apart.
  top_reward = result.has("top_reward") ? result["top_reward"].toInt() : -1;
  top_week_reward = result.has("top_week_reward") ? result["top_week_reward"].toInt() : -1;
  left_time = result["left_time"].toInt();
  tequan = result["tequan"].toBool();
  trading_num = result["trading_num"].toInt();
  can_trading = result["can_trading"].toInt();
  // Replaces the whole list, so ships from the previous answer do not pile up.
  other_ship = TbResourceManager::toRecords<ShipData>(result["other_ship"]);
  // Uses the ship_level read above, so the lookup has to follow it.
  const auto ship = TbResourceManager::getTb<VoyageBoatLevelTb>(ship_level);
  max_volume = ship ? ship->volume : 0;
}

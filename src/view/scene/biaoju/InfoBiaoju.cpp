/*
 * Fills the escort state from a server answer, overwriting the status fields and changing the
 * offer and the two lists only when the answer carries them.
 */
#include "view/scene/biaoju/InfoBiaoju.h"

void InfoBiaoju::update(const Value& content) {
  status = content["status"].toInt();
  cd_time = content["cd_time"].toNumber();
  tequan = content["tequan"].toInt();
  if (const Value& offer = content["my_biaoju"]; offer.isObject() && !offer.empty()) {
    copyColumns(offer, CopyRule::Present,
                {{"free_refesh", free_refesh},
                 {"sys_car_id", sys_car_id},
                 {"state", state},
                 {"income", income},
                 {"income_credit", income_credit},
                 {"help_npc_color", help_npc_color},
                 {"car_gold", car_gold}});
  }
  // Cleared first, so a repeated answer replaces the carts instead of adding to them, and the
  // total follows the new list.
  if (content.has("cars")) {
    carList.clear();
    for (const Value& car : content["cars"]) carList.emplace_back(car);
    totalCarNum = static_cast<int>(carList.size());
  }
  if (content.has("help")) {
    npcList.clear();
    for (const Value& guard : content["help"]) npcList.emplace_back(guard);
  }
}

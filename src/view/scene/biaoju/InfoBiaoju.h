// The player's escort at the agency: its state, the cart on offer, the agency's carts and the guards for hire. The
// agency and its two panels share one, which every status answer updates in place.
#pragma once

#include <vector>

#include "platform/base/Ref.h"
#include "view/scene/biaoju/InfoBiaojuCar.h"
#include "view/scene/biaoju/InfoBiaojuNpc.h"

struct InfoBiaoju : RefCounted {
  explicit InfoBiaoju(const Value& content) { update(content); }

  // The state fields always; the offer's fields that the answer names; the lists only when the answer has them.
  void update(const Value& content);

  int status = 0;  // 0 ready and 1 waiting at the agency, 2 on the road, -2 and -3 the help.
  double cd_time = 0;
  int tequan = 0;
  int free_refesh = 0;
  int sys_car_id = 0;
  int state = 0;
  int income = 0;
  int income_credit = 0;
  int help_npc_color = 0;  // 0 while no guard is hired.
  int car_gold = 0;
  std::vector<InfoBiaojuCar> carList;
  int totalCarNum = 0;
  std::vector<InfoBiaojuNpc> npcList;
};

// The player's voyage state, the result of "ShippingService.showShipping". One record lasts a visit; each answer
// updates it in place, and a field that an answer leaves out takes its default again.
#pragma once

#include <string>
#include <vector>

#include "platform/base/Ref.h"
#include "platform/data/Value.h"
#include "view/scene/voyage/dataModel/ShipData.h"

struct MainVoyageData : RefCounted {
  static constexpr int kInPort = 1;

  // A missing result changes nothing.
  void update(const Value& result);

  bool inPort() const { return ship_status == kInPort; }

  int uid = 0;
  std::string zm_name;
  int level = 0;
  int ship_status = 0;  // 1 in port; any other value at sea.
  int shipping_level = 0;
  double ticket = 0;  // Trade tickets keep their fractions.
  int from_city_id = 0;
  int to_city_id = 0;  // The port's city, or the destination at sea.
  double token = 0;    // Cut to a whole number.
  int volume = 0;
  int ship_level = 0;
  int ship_id = 0;
  int refresh_time = 0;
  int token_price = 0;
  int top_reward = -1;  // -1 none, 0 waiting, 1 taken.
  int top_week_reward = -1;
  int left_time = 0;
  std::vector<Ref<ShipData>> other_ship;
  bool tequan = false;
  int max_volume = 0;  // The ship level's capacity; 0 without a row.
  int trading_num = 0;
  int can_trading = 0;  // 0: trading is closed now.
};

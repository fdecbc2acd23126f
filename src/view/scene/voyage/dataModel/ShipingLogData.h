// The log of the last voyage ("ShippingService.showSeawayLog"): where it went and what befell it, as the server's html.
#pragma once

#include <string>
#include <vector>

#include "model/tb/Columns.h"

struct ShipingLogData : RefCounted {
  explicit ShipingLogData(const Value& log) {
    copyColumns(log, CopyRule::Direct, {{"from_city", from_city}, {"to_city", to_city}});
    for (const Value& line : log["event"]) event.push_back(line.toString());
  }

  int from_city = 0;
  int to_city = 0;
  std::vector<std::string> event;
};

// The remote calls that the journeys check they sent, as the stand-in's tests replay them.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/data/Value.h"

struct JourneyRequest {
  std::string player;
  std::string name;
  Value args;
};

// The remote calls that each journey checks it sent, in its order, with their arguments as the journey writes them (the
// player's id alone where it writes none), by the player whom the journey plays.
std::vector<std::vector<JourneyRequest>> journeysRequests(const std::map<std::string, int>& ids);

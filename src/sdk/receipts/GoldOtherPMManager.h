// Asks the game server eight times in a quarter of an hour to look for payments made at edition 4's publisher.
#pragma once

#include "platform/base/Object.h"

class GoldOtherPMManager : public Object {
 public:
  static GoldOtherPMManager& instance() { return singleton<GoldOtherPMManager>(); }

  // Starts the series from its beginning.
  void play();
  void stop() { endJobs(); }
};

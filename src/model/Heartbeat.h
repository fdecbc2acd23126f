// Tells the game server once a minute that the player is there, and takes the balances and badges of its answer.
#pragma once

#include "platform/base/Object.h"

class Heartbeat : public Object {
 public:
  static constexpr char REFRESH[] = "LoginService.refresh";

  // Beats now, and from then on every minute.
  void statr();
  void stop();

 private:
  int num_ = 0;
  UniqueHandle nextBeat_;
};

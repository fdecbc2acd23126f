// The edition entry: sets the stage up, writes the edition into the configuration and hands over to GameStart. It is
// edition 10's unless the settings name another.
#pragma once

#include "platform/display/Sprite.h"

class MainYuenanAdGoogle : public Sprite {
 public:
  // Begins when it is placed on the stage.
  MainYuenanAdGoogle();

 private:
  void setUpStage();
  void handOver();
};

// What a holder of a named effect remembers until it is asked to show it.
#pragma once

#include <string>

#include "platform/base/Job.h"

struct EffectSettings {
  std::string name;
  bool play;
  int repeat;
  bool clear;
  Action onFinish;
};

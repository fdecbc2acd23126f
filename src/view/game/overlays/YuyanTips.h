// The advisor's strip, which slides in now and then with a hint for the player's level. It is idle until `startTime`.
#pragma once

#include <string>

#include "ui/base/RSprite.h"

class YuyanTips : public RSprite {
 public:
  static YuyanTips& getInstance() { return singleton<YuyanTips>(); }
  YuyanTips() : RSprite(true) {}

  // A hint as html, by preference one written for just this level; empty when there is none.
  static std::string chooseHint(int level);

  // The wait before each hint, and how long it stays.
  void initTime(Duration showPeriod, Duration closePeriod);
  void startTime();
  void stopTime() { discard(); }

  void show();
  void close();

 private:
  void build(const std::string& hint);

  Duration showPeriod_ = 5s;
  Duration closePeriod_ = 5s;
  Ref<CBigImages> sheet_;
  UniqueHandle next_;
};

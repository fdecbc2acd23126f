// What takes the seconds of the voyage's one countdown (LoginDataManger::addObserver): once when it starts, then once a
// second.
#pragma once

class ITimeObserver {
 public:
  virtual ~ITimeObserver() = default;

  virtual void updateTime(int secondsLeft) = 0;
};

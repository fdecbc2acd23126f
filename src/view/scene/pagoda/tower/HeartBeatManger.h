// The one ticker of the pagoda's secret rooms: one interval for the whole tower, which tells every observer each
// second.
#pragma once

#include <vector>

#include "platform/base/Object.h"

class IStairObserver;

class HeartBeatManger : public Object {
 public:
  static HeartBeatManger& getInstance() { return singleton<HeartBeatManger>(); }

  // Null is ignored; the same observer twice ticks twice.
  void addObserver(IStairObserver* observer);
  void removeObserver(IStairObserver* observer);
  // (Re)arms the interval.
  void start();
  void pause() { interval_.cancel(); }
  bool running() const { return interval_.active(); }
  // Stops and forgets every observer.
  void dispose() override;

 private:
  std::vector<IStairObserver*> observers_;
  UniqueHandle interval_;
};

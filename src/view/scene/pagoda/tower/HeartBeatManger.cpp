/*
 * Keeps a plain list of observers and calls them from one interval; the pointers are not owned, so
 * an observer has to be removed before it is destroyed.
 */
#include "view/scene/pagoda/tower/HeartBeatManger.h"

#include <algorithm>

#include "view/scene/pagoda/tower/IStairObserver.h"

void HeartBeatManger::addObserver(IStairObserver* observer) {
  if (observer) observers_.push_back(observer);
}

void HeartBeatManger::removeObserver(IStairObserver* observer) {
  // Erases one registration per call, so an observer added twice needs two removals.
  if (const auto found = std::ranges::find(observers_, observer); found != observers_.end()) observers_.erase(found);
}

void HeartBeatManger::start() {
  interval_ = every(1s, [this] {
    // Looping over a copy lets updatePvpList add or remove observers without invalidating the
    // loop.
    const auto observers = observers_;
    for (IStairObserver* observer : observers) observer->updatePvpList();
  });
}

void HeartBeatManger::dispose() {
  interval_.cancel();
  observers_.clear();
  Object::dispose();
}

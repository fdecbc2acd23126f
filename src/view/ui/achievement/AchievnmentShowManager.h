// The achievements that the server granted, in arrival order, waiting to be shown one at a time in the home city.
#pragma once

#include <deque>
#include <optional>
#include <utility>

#include "platform/base/Job.h"
#include "platform/base/Object.h"
#include "platform/data/Value.h"

class AchievnmentShowManager : public Object {
 public:
  static constexpr char kCommand[] = "got_achieve";

  static AchievnmentShowManager& getInstance() { return singleton<AchievnmentShowManager>(); }

  // Subscribes to the pushes; a second call leaves one subscription.
  void initialize();

  // Takes the oldest record, if there is one.
  std::optional<Value> socketData();
  // Opens the pop-up with the record; `backFun` runs once, when the pop-up closes with nothing more to show.
  void showPanel(Value record, Action backFun = {});
  // Queues the achievement of a push, and shows it at once where nothing stands in the way.
  void receive(const Value& message);
  // At a log-out: what was queued belongs to that player.
  void clear() { queue_.clear(); }
  size_t waiting() const { return queue_.size(); }
  // The close callback of the pop-up that is open, handed over once.
  Action takeBackFun() { return std::exchange(pending_, {}); }

  bool isMainScene = false;

 private:
  std::deque<Value> queue_;
  UniqueHandle subscription_;
  Action pending_;
};

// The branch quests' list holder: one record for the quest board and the one-key panel, a clock that counts the server
// time up and the one-key run's time down once a second, and an event whenever a new list has been taken.
#pragma once

#include "platform/base/Object.h"
#include "view/scene/feeder/MoveBoxData.h"

namespace feeder {

class MoveBoxDataManager : public Object {
 public:
  static constexpr EventType<> UPDATE_EVENT{"update_movebox_data_event"};

  // Made on first use, and again after `dispose`.
  static MoveBoxDataManager& getInstance();

  MoveBoxData& moveBoxData() { return data_; }
  // Takes the answer, restarts the clock's second and tells the carousels.
  void update(const Value& content);
  // Starts the clock, or restarts it, so that the next tick comes a full second later.
  void heartBeat();
  void resetTime(int seconds) { data_.autoLeftTime = seconds; }
  // Stops the clock and forgets the record: the next use starts a fresh holder.
  void dispose() override;

 private:
  void tick();

  MoveBoxData data_;
  UniqueHandle clock_;
};

}  // namespace feeder

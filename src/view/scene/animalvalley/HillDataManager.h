// The pet valley's hill state from its last entry answer: the hills, the day's searches left, the two privileges, and
// the countdown of the automatic search with its observers. It lives from the valley's entry until the valley closes.
#pragma once

#include <vector>

#include "platform/base/Object.h"
#include "view/scene/animalvalley/AnimalBtnData.h"

namespace animalvalley {
class ITimeObserver;
}
class PCountdown;

class HillDataManager : public Object {
 public:
  static constexpr EventType<> HILL_DATA_CHANGE{"hill_data_change"};
  static constexpr EventType<> AUTO_TIME_OUT{"auto_time_out"};

  static HillDataManager& getInstance() { return singleton<HillDataManager>(); }

  // Rebuilds everything from the valley's entry answer; a null answer changes nothing.
  void updateData(const Value& content);
  // Counts the automatic hill down afresh from `seconds`; 0 ends it at once.
  void resetCount(int seconds);
  void addObservers(animalvalley::ITimeObserver& observer);
  void removeObservers(animalvalley::ITimeObserver& observer);
  // Stops the countdown and forgets the state and the observers; the next use starts afresh.
  void dispose() override;

  const std::vector<Ref<AnimalBtnData>>& hillDataList() const { return hills_; }

  Ref<AnimalBtnData> autoData;    // The hill searched automatically, or none.
  Ref<AnimalBtnData> normalData;  // The hill under exploration, or none.
  int leftNum = 0;                // Searches left today.
  int cd_time = 0;                // The full length of an automatic search, in seconds.
  bool tequan = false;            // One more search a day.
  bool find_tequan = false;       // Automatic and batch capture.

 private:
  void tick(int secondsLeft);

  std::vector<Ref<AnimalBtnData>> hills_;
  std::vector<animalvalley::ITimeObserver*> observers_;
  Ref<PCountdown> countdown_;
};

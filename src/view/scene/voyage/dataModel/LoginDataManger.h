// The holder of the voyage state for one visit: the last state record, the one voyage countdown that every voyage
// screen watches, and the refetches. The countdown runs for max(left_time, 0) + 10 seconds; at its end, or when the
// server pushes "shipping_refresh" for the state's city, the state is fetched again and, once it is in place,
// "event_time_out" tells the market and the tavern to redraw. The voyage frame starts it and ends it with the visit.
#pragma once

#include <string>
#include <vector>

#include "platform/base/Object.h"
#include "platform/data/Value.h"
#include "view/scene/voyage/dataModel/ITimeObserver.h"

struct MainVoyageData;
class PCountdown;

class LoginDataManger : public Object {
 public:
  static constexpr char SHOW_SHIPPING[] = "ShippingService.showShipping";
  static constexpr char SHIPPING_REFRESH[] = "shipping_refresh";
  static constexpr EventType<> EVENT_TIME_OUT{"event_time_out"};
  static constexpr int kExtraSeconds = 10;

  static LoginDataManger& getInstance() { return singleton<LoginDataManger>(); }

  // A new, empty observer list, and the push refresh. The frame calls it on each of its state answers.
  void init();
  // Fills the state from a result (nothing without one), copies the counters and restarts the countdown.
  void update(const Value& result);
  // Sets the seconds left and restarts the countdown; nothing without a state.
  void updataTime(int seconds);
  // Stops the countdown and fetches the state again; its answer raises EVENT_TIME_OUT.
  void getPHPData();
  void pauseCountDown();

  // An observer is called in the order of registration, as often as it was added.
  template <class T>
  void addObserver(T* observer) {
    if (observer) addObserver(Weak<Object>(observer), observer);
  }
  void removeObserver(const ITimeObserver* observer);

  // The god-stone kind offered in a city; 0 for none.
  int getCityGemOpenType(int cityId) const;

  // None before the first update and after dispose.
  const Ref<MainVoyageData>& data() const { return data_; }

  // Ends the visit: no more ticks, pushes or answers reach the screens.
  void dispose() override;

 private:
  struct Observer {
    Weak<Object> owner;
    ITimeObserver* observer;
  };

  void addObserver(Weak<Object> owner, ITimeObserver* observer);
  void restartCountdown();
  void tick(int secondsLeft);
  void onPush(const Value& message);

  Ref<PCountdown> countdown_;
  Ref<MainVoyageData> data_;
  std::vector<Observer> observers_;
  bool started_ = false;  // Between init and dispose.
  Value gemCities_;
  UniqueHandle push_;
};

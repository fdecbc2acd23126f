/*
 * Keeps the voyage state fresh and passes the countdown's seconds on to its observers. init()
 * opens the visit, update() stores an answer and restarts the countdown, and the countdown's end
 * or a matching push leads through getPHPData() back to update(). started_ gates the registration
 * of observers and the handling of late answers, so both work between init() and dispose() alone.
 */
#include "view/scene/voyage/dataModel/LoginDataManger.h"

#include "model/UserDataManager.h"
#include "server/NetSocket.h"
#include "server/PHPServer.h"
#include "ui/base/PCountdown.h"
#include "view/scene/voyage/dataModel/MainVoyageData.h"
#include "view/scene/voyage/dataModel/VoyageDataManager.h"

void LoginDataManger::init() {
  // Earlier registrations are lost here, so a screen has to add itself after init().
  observers_.clear();
  started_ = true;
  push_ = NetSocket::onCommand(*this, SHIPPING_REFRESH, [this](const Value& message) { onPush(message); });
}

void LoginDataManger::update(const Value& result) {
  if (result.isNull()) return;
  // Created once and then updated in place, so a screen that holds data() sees the new values.
  if (!data_) data_ = make<MainVoyageData>();
  data_->update(result);
  gemCities_ = result["gem_city"];
  VoyageDataManager& counters = VoyageDataManager::getInstance();
  counters.updateSingle(VoyageDataManager::HANGHAILING, data_->token);
  counters.updateSingle(VoyageDataManager::TYPE_TICKETS, data_->ticket);
  counters.updateSingle(VoyageDataManager::ZAIZHONG, data_->volume);
  restartCountdown();
}

void LoginDataManger::updataTime(int seconds) {
  if (!data_) return;
  data_->left_time = seconds;
  restartCountdown();
}

// Needs data_, which both callers make sure of. The extra seconds are written back into the state:
// a left_time of 60 becomes 70, and 0 or -5 becomes 10. The old countdown is disposed first so
// that two do not tick at once.
void LoginDataManger::restartCountdown() {
  if (countdown_) countdown_->dispose();
  data_->left_time = std::max(data_->left_time, 0) + kExtraSeconds;
  countdown_ = PCountdown::askAgain(
      *this, data_->left_time, nullptr, [this] { getPHPData(); }, [this](int secondsLeft) { tick(secondsLeft); });
}

void LoginDataManger::tick(int secondsLeft) {
  // A copy: an observer that a tick disposes drops out of the list, and one added meanwhile waits for the next tick.
  const std::vector<Observer> observers = observers_;
  for (const Observer& entry : observers) {
    // The weak owner is tested before the raw observer pointer is used, since the pointer itself
    // cannot tell that its object has gone.
    if (entry.owner) entry.observer->updateTime(secondsLeft);
  }
}

void LoginDataManger::getPHPData() {
  if (countdown_) countdown_->stop();
  PHPServer::getInstance().sendData(SHOW_SHIPPING, {playerId()}, {.success = guard([this](const Value& content) {
                                                                    // This object is a singleton that outlives the
                                                                    // visit, so an answer arriving after dispose() is
                                                                    // dropped by the flag.
                                                                    if (!started_) return;
                                                                    update(content["result"]);
                                                                    // Raised after update() so that the listeners redraw
                                                                    // from the new state.
                                                                    emit(EVENT_TIME_OUT);
                                                                  })});
}

// The countdown starts again with the next update() or updataTime().
void LoginDataManger::pauseCountDown() {
  if (countdown_) countdown_->stop();
}

void LoginDataManger::addObserver(Weak<Object> owner, ITimeObserver* observer) {
  if (started_) observers_.push_back({std::move(owner), observer});
}

// Takes out the first match alone: an observer added twice still gets one call a tick. An unknown
// one is ignored.
void LoginDataManger::removeObserver(const ITimeObserver* observer) {
  const auto found = std::find_if(observers_.begin(), observers_.end(),
                                  [observer](const Observer& entry) { return entry.observer == observer; });
  if (found != observers_.end()) observers_.erase(found);
}

int LoginDataManger::getCityGemOpenType(int cityId) const {
  for (const Value& city : gemCities_) {
    if (city["city_id"].toInt() == cityId) return city["gem_type"].toInt();
  }
  return 0;
}

void LoginDataManger::onPush(const Value& message) {
  // Pushes for other cities are ignored, as are those that come before the first state.
  if (data_ && message["content"].toInt() == data_->to_city_id) getPHPData();
}

void LoginDataManger::dispose() {
  Object::dispose();
  if (countdown_) countdown_->dispose();
  countdown_ = nullptr;
  data_ = nullptr;
  observers_.clear();
  // From here on addObserver() does nothing until init() is called again.
  started_ = false;
  gemCities_ = Value();
  push_.cancel();
}

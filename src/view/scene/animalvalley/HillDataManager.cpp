/*
 * Turns the valley's entry answer into hill records and runs one countdown for the record that is
 * searched automatically. A tick first writes the seconds left into autoData and then tells the
 * observers, so both show the same number. At zero the countdown is dropped before AUTO_TIME_OUT
 * goes out, and the event is skipped when no hill is searched any more.
 */
#include "view/scene/animalvalley/HillDataManager.h"

#include <algorithm>

#include "ui/base/PCountdown.h"
#include "view/scene/animalvalley/ITimeObserver.h"

void HillDataManager::updateData(const Value& content) {
  if (content.isNull()) return;
  autoData = nullptr;
  normalData = nullptr;
  hills_.clear();
  const Value& info = content["info"];
  // With 5 finds allowed, 2 used and a tequan_free of 1, this gives 5 - 2 + 1 = 4.
  leftNum = info["today_can_find"].toInt() - info["today_find_num"].toInt() + content["tequan_free"].toInt();
  cd_time = content["cd_time"].toInt();
  tequan = content["tequan"].toInt() > 0;
  find_tequan = content["find_tequan"].toInt() > 0;
  for (const Value& hill : content["hill_info"]) {
    const auto record = make<AnimalBtnData>(hill);
    hills_.push_back(record);
    // If several records carry a mark, the last of them in the list wins.
    if (record->in_find > 0) normalData = record;
    if (record->find_auto > 0) autoData = record;
  }
  if (autoData && autoData->find_auto_left > 0) resetCount(autoData->find_auto_left);
  emit(HILL_DATA_CHANGE);
}

void HillDataManager::resetCount(int seconds) {
  if (!autoData) return;
  // The old countdown has to stop first, or two of them would tick into the same record.
  if (countdown_) countdown_->dispose();
  countdown_ = nullptr;
  autoData->find_auto_left = seconds;
  countdown_ = make<PCountdown>(*this, seconds, nullptr, nullptr, [this](int left) { tick(left); });
  countdown_->start();
}

void HillDataManager::tick(int secondsLeft) {
  // Kept for the comparison below: an observer that calls resetCount puts another countdown into
  // countdown_, and that one must not be disposed of here.
  const Ref<PCountdown> running = countdown_;
  if (autoData) {
    autoData->find_auto_left = secondsLeft;
    // An observer may leave while it is told.
    for (animalvalley::ITimeObserver* observer : std::vector(observers_)) {
      if (std::ranges::find(observers_, observer) != observers_.end()) observer->updateSec(secondsLeft);
    }
  }
  if (secondsLeft > 0 || countdown_ != running) return;  // Going on, or restarted by an observer.
  countdown_->dispose();
  countdown_ = nullptr;
  if (autoData) emit(AUTO_TIME_OUT);
}

void HillDataManager::addObservers(animalvalley::ITimeObserver& observer) {
  if (std::ranges::find(observers_, &observer) == observers_.end()) observers_.push_back(&observer);
}

void HillDataManager::removeObservers(animalvalley::ITimeObserver& observer) { std::erase(observers_, &observer); }

void HillDataManager::dispose() {
  if (countdown_) countdown_->dispose();
  countdown_ = nullptr;
  Object::dispose();
  autoData = nullptr;
  normalData = nullptr;
  hills_.clear();
  observers_.clear();
  leftNum = cd_time = 0;
  tequan = find_tequan = false;
}

/*
 * Counts arrivals, failures included, until they match the list, then clears it and raises the
 * event.
 */
#include "ui/loaders/queue/RImgQueueListLoader.h"

#include "ui/loaders/queue/RImgQueueLoader.h"

void RImgQueueListLoader::load() {
  finished_ = 0;
  if (entries_.empty()) {
    finishRun();
  } else if (withTable_) {
    // Walks a copy, since pictures already in the table arrive inside `start` and the last one
    // clears `entries_`.
    for (const Entry& entry : std::vector(entries_)) start(entry);
  } else {
    start(entries_.front());
  }
}

void RImgQueueListLoader::start(Entry entry) {
  const auto arrived = [this](Ref<BitmapData> pixels) {
    if (!withTable_) bmpDataList.push_back(std::move(pixels));
    if (++finished_ >= entries_.size()) {
      finishRun();
    } else if (!withTable_) {
      // The count is also the next index: after the first of three, it is 1.
      start(entries_[finished_]);
    }
  };
  RImgQueueLoader::addLoader(*this, entry.path, arrived, entry.key, withTable_);
}

void RImgQueueListLoader::finishRun() {
  entries_.clear();
  // The stop is used up here, so it silences one run only.
  if (!std::exchange(stopped_, false)) emit(Events::kComplete);
}

/*
 * Takes one entry from the queue, loads or decodes it, stores the picture and calls `load` again
 * from the callback. An active `load_` marks a run in progress, so a further call returns without
 * a second chain.
 */
#include "ui/loaders/queue/PSWFQueueListLoader.h"

#include "ui/loaders/PSwfToBitmapData.h"

void PSWFQueueListLoader::dispose() {
  Object::dispose();
  queue_.clear();
  pictures_.clear();
}

void PSWFQueueListLoader::addURL(const std::string& path, const std::string& key) {
  if (!path.empty()) queue_.push_back({key.empty() ? path : key, path, {}});
}

void PSWFQueueListLoader::addByte(Bytes bytes, const std::string& key) {
  // Bytes have no path to serve as a key, so an empty key is refused here.
  if (!bytes.empty() && !key.empty()) queue_.push_back({key, {}, std::move(bytes)});
}

void PSWFQueueListLoader::load() {
  if (load_.active()) return;
  if (queue_.empty()) {
    emit(Events::kComplete);
    return;
  }
  Entry entry = std::move(queue_.front());
  queue_.pop_front();
  load_ = PSwfToBitmapData::loadOrDecode(*this, entry.path, std::move(entry.bytes),
                                         [this, key = entry.key](Ref<BitmapData> pixels) {
                                           if (pixels) pictures_.add(key, std::move(pixels));
                                           // Without this, the call below could find `load_` still
                                           // active and return, leaving the rest of the queue
                                           // waiting.
                                           load_.cancel();
                                           load();
                                         });
}

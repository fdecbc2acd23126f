/*
 * Works through one queue in either of two ways: `load` reads asynchronously and chains from its
 * callback, while `loadFile` reads at once and chains through a timer. Both keep their pending
 * step in `step_`, store results through `setData`, and raise the event from `takeNextOrComplete`.
 */
#include "ui/loaders/queue/CFileLoadByteQueue.h"

#include "core/assets/AssetReader.h"

namespace {

constexpr Duration kStorePause = 100ms;

}  // namespace

void CFileLoadByteQueue::dispose() {
  Object::dispose();
  queue_.clear();
  // Lets keys be added again; until then a key stays known even after its file was read.
  knownKeys_.clear();
  files_.clear();
}

void CFileLoadByteQueue::add(std::string path, const std::string& key) {
  if (knownKeys_.insert(key).second) queue_.push_back({std::move(path), key});
}

void CFileLoadByteQueue::setData(const std::string& key, std::optional<Bytes> bytes) {
  if (bytes) {
    files_[key] = std::move(*bytes);
  } else {
    // A failed read also removes bytes stored earlier under the key.
    files_.erase(key);
  }
}

void CFileLoadByteQueue::load() {
  if (step_.active()) return;
  const auto entry = takeNextOrComplete();
  if (!entry) return;
  step_ = AssetReader::read(*this, entry->path, {.languageFolder = true},
                            [this, key = entry->key](std::optional<Bytes> bytes) {
                              // Must come before `load`, which returns at once while `step_` is
                              // active.
                              step_.cancel();
                              setData(key, std::move(bytes));
                              load();
                            });
}

void CFileLoadByteQueue::loadFile() {
  step_.cancel();
  const auto entry = takeNextOrComplete();
  if (!entry) return;
  setData(entry->key, AssetReader::readNow(entry->path, AssetReader::kLocalized));
  step_ = after(kStorePause, [this] { loadFile(); });
}

std::optional<CFileLoadByteQueue::Entry> CFileLoadByteQueue::takeNextOrComplete() {
  if (queue_.empty()) {
    // Raised each time a run finds the queue empty, so also for a run that had nothing to read.
    emit(Events::kComplete);
    return std::nullopt;
  }
  Entry entry = std::move(queue_.front());
  queue_.pop_front();
  return entry;
}

const Bytes* CFileLoadByteQueue::getBytes(const std::string& key) const {
  const auto found = files_.find(key);
  // The pointer stays good while other keys are added, but not after this key is erased or the
  // queue disposed.
  return found == files_.end() ? nullptr : &found->second;
}

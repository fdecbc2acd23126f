#include "platform/display/PictureCacheWriter.h"

#include <QImage>
#include <QThreadPool>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>

#if defined(__linux__)
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

#include "platform/io/Files.h"

namespace {

thread_local bool onWritersThread = false;
// Pictures may still be let go of as the process ends, after the writer.
std::atomic<bool> writerGone{false};

void lowerThisThreadsPriority() {
#if defined(__linux__)
  setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), 19);
#endif
}

struct Preparation {
  PictureCache::Prepare prepare = nullptr;
  std::deque<PictureCache::Stored> pictures;
  std::string version;
};

// The thread, started with the first work, and what it has been given: entries one at a time, then pictures to prepare.
class Writer {
 public:
  Writer() { QThreadPool::globalInstance(); }  // Made first, so that it is still there when this one stops.
  ~Writer() {
    {
      const std::lock_guard lock(mutex_);
      stopping_ = true;
      jobs_.clear();
      preparation_.pictures.clear();
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
    writerGone = true;
  }

  // The oldest entries go first when the newest would make too many pixels wait: those shown last are likelier to be
  // shown again soon.
  void add(std::string folder, const PictureCache::Key& key, const QImage& image) {
    const std::lock_guard lock(mutex_);
    released_ = false;
    const std::size_t bytes = std::size_t(image.sizeInBytes());
    if (stopping_ || bytes > PictureCacheWriter::kMostQueuedBytes) return;
    for (const Job& job : jobs_) {
      if (job.key == key && job.folder == folder) return;
    }
    while (queuedBytes_ + bytes > PictureCacheWriter::kMostQueuedBytes) {
      queuedBytes_ -= std::size_t(jobs_.front().image.sizeInBytes());
      jobs_.pop_front();
    }
    dropLoneBeyondTheirBound();
    queuedBytes_ += bytes;
    jobs_.push_back({std::move(folder), key, image});
    if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
  }

  // A waiting entry is the likeliest to be shown again: it becomes the newest.
  QImage find(const std::string& folder, const PictureCache::Key& key) {
    const std::lock_guard lock(mutex_);
    const auto job =
        std::ranges::find_if(jobs_, [&](const Job& job) { return job.key == key && job.folder == folder; });
    if (job == jobs_.end()) return {};
    Job found = std::move(*job);
    jobs_.erase(job);
    jobs_.push_back(std::move(found));
    return jobs_.back().image;
  }

  void hold() {
    const std::lock_guard lock(mutex_);
    released_ = false;
  }

  void release() {
    {
      const std::lock_guard lock(mutex_);
      released_ = true;
    }
    wake_.notify_all();
  }

  std::size_t queuedBytes() {
    const std::lock_guard lock(mutex_);
    return queuedBytes_;
  }

  void prepare(std::string folder, std::string marker, Preparation preparation) {
    const std::lock_guard lock(mutex_);
    const bool underWay = !preparation_.pictures.empty() && folder_ == folder;
    if (stopping_ || (underWay && preparation_.version == preparation.version)) return;
    folder_ = std::move(folder);
    marker_ = std::move(marker);
    preparation_ = std::move(preparation);
    ++generation_;
    if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
    wake_.notify_all();
  }

  // Leaves the rest of the pictures being prepared for another time, and waits for the one under way.
  void stopPreparing() {
    std::unique_lock lock(mutex_);
    preparation_.pictures.clear();
    ++generation_;
    done_.wait(lock, [&] { return !writing_; });
  }

  void finish() {
    std::unique_lock lock(mutex_);
    ++finishing_;
    wake_.notify_all();
    done_.wait(lock, [&] { return jobs_.empty() && preparation_.pictures.empty() && !writing_; });
    --finishing_;
  }

  void awaitWriting() {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [&] { return !mayWrite() && !writing_; });
  }

  void dropLone() {
    const std::lock_guard lock(mutex_);
    dropLoneBeyondTheirBound();
  }

  void keepLone(bool keep) {
    const std::lock_guard lock(mutex_);
    keepsLone_ = keep;
    dropLoneBeyondTheirBound();
  }

  // On this thread, within the file being prepared.
  bool giveWay() {
    std::unique_lock lock(mutex_);
    const auto goesOn = [&] { return !stopping_ && generation_ == preparing_; };
    while (goesOn() && isDecoding()) wake_.wait_for(lock, kPause);
    return goesOn();
  }

 private:
  struct Job {
    std::string folder;
    PictureCache::Key key;
    QImage image;
  };

  static constexpr auto kPause = std::chrono::milliseconds(20);

  // From the newest back, so that the oldest lone entries go.
  void dropLoneBeyondTheirBound() {
    const std::size_t bound = keepsLone_ ? PictureCacheWriter::kMostLoneBytes : 0;
    std::size_t lone = 0;
    for (auto job = jobs_.end(); job != jobs_.begin();) {
      --job;
      if (!job->image.isDetached()) continue;
      const auto size = std::size_t(job->image.sizeInBytes());
      if (lone + size <= bound) {
        lone += size;
        continue;
      }
      queuedBytes_ -= size;
      job = jobs_.erase(job);
    }
  }

  static bool isDecoding() { return QThreadPool::globalInstance()->activeThreadCount() > 0; }

  // Entries wait for a moment of rest, or for `finish`; preparing goes on meanwhile, as it gives way to decoding.
  bool mayWrite() const { return !jobs_.empty() && (released_ || finishing_ > 0); }

  void run() {
    onWritersThread = true;
    lowerThisThreadsPriority();
    std::unique_lock lock(mutex_);
    while (true) {
      wake_.wait(lock, [&] { return stopping_ || mayWrite() || !preparation_.pictures.empty(); });
      // Someone waiting for the entries, as the application leaving, gives way to no one.
      while (!stopping_ && finishing_ == 0 && isDecoding()) wake_.wait_for(lock, kPause);
      if (stopping_) return;
      // While it waited, entries may have been held again, or the preparation stopped or replaced by one with nothing
      // left to do.
      if (!mayWrite()) {
        if (!preparation_.pictures.empty()) prepareNext(lock);
        continue;
      }
      Job job = std::move(jobs_.front());
      jobs_.pop_front();
      queuedBytes_ -= job.image.sizeInBytes();
      writing_ = true;
      lock.unlock();
      const PictureCache cache(job.folder);
      // A folder removed meanwhile, as a finished run's, stays removed, and its entries need not be packed.
      std::error_code error;
      if (std::filesystem::exists(job.folder, error) && !cache.has(job.key)) cache.write(job.key, job.image);
      job.image = QImage();
      lock.lock();
      writing_ = false;
      done_.notify_all();
    }
  }

  // Called with the lock held, and returns with it held.
  void prepareNext(std::unique_lock<std::mutex>& lock) {
    const PictureCache::Stored stored = std::move(preparation_.pictures.front());
    preparation_.pictures.pop_front();
    const PictureCache cache(folder_);
    const PictureCache::Prepare prepare = preparation_.prepare;
    const uint64_t generation = generation_;
    preparing_ = generation;
    writing_ = true;
    lock.unlock();
    if (stored.length > 0) {
      if (const std::optional<Bytes> bytes = Files::readRange(stored.file, stored.offset, stored.length)) {
        prepare(cache, stored, *bytes);
      }
    }
    lock.lock();
    writing_ = false;
    // Noted only when this preparation, not one that replaced it meanwhile, has gone through all its pictures.
    if (generation == generation_ && preparation_.pictures.empty()) {
      const std::string temporary = marker_ + ".new";
      if (std::FILE* file = std::fopen(temporary.c_str(), "wb")) {
        const bool written = std::fputs(preparation_.version.c_str(), file) >= 0;
        if (std::fclose(file) == 0 && written) std::rename(temporary.c_str(), marker_.c_str());
      }
    }
    done_.notify_all();
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable done_;
  std::deque<Job> jobs_;
  std::size_t queuedBytes_ = 0;
  bool released_ = false;  // At rest since the last decoding, or the application is leaving.
  bool keepsLone_ = true;  // Off while a loading screen hides the stage.
  int finishing_ = 0;      // Callers of `finish` waiting.
  std::string folder_;     // Where the pictures being prepared get their entries.
  std::string marker_;     // Where it is noted that they all have been.
  Preparation preparation_;
  uint64_t generation_ = 0;
  uint64_t preparing_ = 0;  // The generation of the file under way.
  bool writing_ = false;
  bool stopping_ = false;
  std::thread thread_;
};

Writer& writer() {
  static Writer instance;
  return instance;
}

}  // namespace

namespace PictureCacheWriter {

void add(std::string folder, const PictureCache::Key& key, const QImage& image) {
  writer().add(std::move(folder), key, image);
}

void prepare(std::string folder, std::string marker, PictureCache::Prepare prepare,
             std::vector<PictureCache::Stored> pictures, std::string version) {
  Preparation preparation{.prepare = prepare, .version = std::move(version)};
  preparation.pictures.assign(std::make_move_iterator(pictures.begin()), std::make_move_iterator(pictures.end()));
  writer().prepare(std::move(folder), std::move(marker), std::move(preparation));
}

QImage find(const std::string& folder, const PictureCache::Key& key) { return writer().find(folder, key); }

void dropLone() {
  if (!writerGone) writer().dropLone();
}

void keepLone(bool keep) {
  if (!writerGone) writer().keepLone(keep);
}

void hold() { writer().hold(); }

void release() { writer().release(); }

std::size_t queuedBytes() { return writer().queuedBytes(); }

void stopPreparing() { writer().stopPreparing(); }

void finish() { writer().finish(); }

void awaitWriting() { writer().awaitWriting(); }

bool isOwnThread() { return onWritersThread; }

bool giveWay() { return writer().giveWay(); }

}  // namespace PictureCacheWriter

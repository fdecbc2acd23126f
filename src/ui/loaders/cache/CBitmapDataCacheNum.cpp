/*
 * Lends cached pictures to users and counts each one for as long as its job lasts. `use` delivers
 * at once for a cached path; otherwise the job waits in `loads_` until `finishLoad` stores the
 * pixels and delivers to everyone waiting. Frames drive the sweep that frees unused entries.
 */
#include "ui/loaders/cache/CBitmapDataCacheNum.h"

#include "ui/loaders/PSwfToBitmapData.h"

namespace {

constexpr int kFramesPerSweep = 37;

}  // namespace

class CBitmapDataCacheNum::Use : public Job {
 public:
  Use(CBitmapDataCacheNum& cache, std::string path, Handler show)
      : cache_(&cache), path_(std::move(path)), show_(std::move(show)) {}

  void deliver() {
    if (!active()) return;
    const Ref<BitmapData> pixels = cache_->getValue(path_);
    // Set before the handler runs, so that a handler which ends its own use still gives the count
    // back in `onEnd`.
    counted_ = static_cast<bool>(pixels);
    std::exchange(show_, nullptr)(pixels);
  }

 private:
  void onEnd() override {
    show_ = nullptr;
    if (!cache_) return;
    // A use that was never counted must not call `remove`, which would take away another user's
    // count; it can only be waiting for a load.
    if (counted_) {
      cache_->remove(path_);
    } else {
      cache_->dropEndedWaiters(path_);
    }
  }

  Weak<CBitmapDataCacheNum> cache_;
  std::string path_;
  Handler show_;
  bool counted_ = false;
};

Handle CBitmapDataCacheNum::use(Object& owner, const std::string& path, Handler show) {
  const auto use = std::make_shared<Use>(*this, path, std::move(show));
  const Handle handle = owner.own(use);
  if (isKey(path)) {
    use->deliver();
    return handle;
  }
  // The load is the cache's own, so it goes on for the others when the user that began it leaves.
  Load& load = loads_[path];
  // Joins the list before the load starts, so that `finishLoad` finds it there.
  load.waiting.push_back(use);
  if (!load.handle.active()) {
    load.handle = PSwfToBitmapData::loadBy(*this, path, AssetReader::kImage,
                                           [this, path](Ref<BitmapData> pixels) { finishLoad(path, pixels); });
  }
  return handle;
}

void CBitmapDataCacheNum::finishLoad(const std::string& path, Ref<BitmapData> pixels) {
  // Taken out first, so that `isLoad` is already false when the handlers run.
  const auto load = loads_.extract(path);
  // The pixels must be stored before the deliveries, because each `deliver` fetches them through
  // `getValue`. After a failure nothing is stored, and each gets an empty Ref.
  add(path, std::move(pixels));
  for (const auto& use : load.mapped().waiting) Loop::turn([&] { use->deliver(); });
}

void CBitmapDataCacheNum::dropEndedWaiters(const std::string& path) {
  const auto load = loads_.find(path);
  if (load == loads_.end()) return;
  std::erase_if(load->second.waiting, [](const auto& use) { return !use->active(); });
  // Erasing the entry drops its handle, so a load without users stops.
  if (load->second.waiting.empty()) loads_.erase(load);
}

void CBitmapDataCacheNum::add(const std::string& key, Ref<BitmapData> pixels) {
  if (pixels) store(key, std::move(pixels));
  if (frameCounting_.active()) return;
  frameCounting_ = onFrame([this] {
    // Runs from 0 to 36; the step from 36 wraps to 0 and sweeps, once in 37 frames.
    framesSinceSweep_ = (framesSinceSweep_ + 1) % kFramesPerSweep;
    if (framesSinceSweep_ == 0) sweep();
  });
}

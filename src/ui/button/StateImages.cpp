/*
 * Keeps a picture for each slot and shows that of the current one. The pictures come ready through
 * set(), or through load(), which gathers them by slot and puts them in place together. Either way
 * an earlier load is ended first, so that it cannot overwrite the newer pictures. The current slot
 * outlives them: a state chosen during a load shows once the load is done.
 */
#include "ui/button/StateImages.h"

#include <cmath>

#include "platform/display/BitmapData.h"
#include "ui/loaders/cache/CCache.h"
#include "ui/loaders/queue/RImgQueueLoader.h"

StatePaths StatePaths::numbered(const std::string& stem, const std::string& ending) {
  return {stem + "1" + ending, stem + "2" + ending, stem + "3" + ending};
}

void StateImages::dispose() {
  pictures_.clear();
  endLoad();
  Bitmap::dispose();
}

bool StateImages::contentContains(Point local) const {
  // A pixel fainter than this shows nothing that a player would aim at.
  constexpr uint32_t kLeastSeenAlpha = 13;
  if (!Bitmap::contentContains(local)) return false;
  if (!tapsOnArtOnly_ || !bitmapData()) return true;
  const uint32_t argb =
      bitmapData()->pixel(static_cast<int>(std::floor(local.x)), static_cast<int>(std::floor(local.y)));
  // The alpha is the top byte: 0x0CFFFFFF gives 12 and is missed, 0x0DFFFFFF gives 13 and is hit.
  return (argb >> 24) >= kLeastSeenAlpha;
}

void StateImages::set(std::vector<Ref<BitmapData>> pictures) {
  endLoad();
  pictures_ = std::move(pictures);
  render(slot_);
}

void StateImages::load(const StatePaths& paths, Source source, Action onLoaded) {
  set({});
  // The local reference keeps the owner alive through the loop, even if `onLoaded` runs inside it
  // and starts another load.
  const Ref<Object> owner = load_ = make<Object>();
  std::vector<std::string> wanted{paths.up, paths.down};
  // A disabled path equal to the down path is not loaded twice; render() lets the second of two
  // pictures serve both.
  if (!paths.disabled.empty() && paths.disabled != paths.down) wanted.push_back(paths.disabled);

  struct Progress {
    std::vector<Ref<BitmapData>> pictures;
    size_t arrived = 0;
  };
  const auto progress = std::make_shared<Progress>();
  // Sized beforehand, so pictures can arrive in any order and the count has its goal.
  progress->pictures.resize(wanted.size());
  for (size_t slot = 0; slot < wanted.size(); ++slot) {
    const auto arrived = [this, progress, slot, onLoaded](Ref<BitmapData> pixels) {
      progress->pictures[slot] = std::move(pixels);
      if (++progress->arrived < progress->pictures.size()) return;
      pictures_ = std::move(progress->pictures);
      render(slot_);
      if (onLoaded) onLoaded();
    };
    // An empty path counts as arrived without a picture; otherwise the count would never be full.
    if (wanted[slot].empty()) {
      arrived(nullptr);
    } else if (source == Source::SharedCache) {
      CCache::cache().use(*owner, wanted[slot], arrived);
    } else {
      RImgQueueLoader::addLoader(*owner, wanted[slot], arrived, {}, false);
    }
  }
}

void StateImages::render(int slot) {
  slot_ = slot;
  const int count = static_cast<int>(pictures_.size());
  // Only the local slot changes. slot_ stays at GOTO_DISABLE, so three pictures set later show
  // their third.
  if (count == 2 && slot == GOTO_DISABLE) slot = GOTO_OVER;
  setBitmapData(slot >= 0 && slot < count ? pictures_[slot] : nullptr);
}

void StateImages::endLoad() {
  if (load_) load_->dispose();
  load_.reset();
}

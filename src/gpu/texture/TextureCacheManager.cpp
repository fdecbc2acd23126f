/*
 * Gives each key one entry, which waits until it gets a texture or fails. Pixels that find room in
 * the packer stay in `pending` until a timer copies them all to the sheet in one go; others become
 * a texture at once. The event names no key, so a listener must look up its own entry each time.
 */
#include "gpu/texture/TextureCacheManager.h"

#include <algorithm>

#include "gpu/texture/CTexttureText.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"
#include "ui/loaders/PSwfToBitmapData.h"

namespace {

constexpr int kLongestSide = 2048;
constexpr Duration kRefreshPeriod = 300ms;

// A side of 0 gives 2048, and one of 4096 is cut to 2048.
int sheetSide(int wanted) { return wanted > 0 ? std::min(wanted, kLongestSide) : kLongestSide; }

}  // namespace

void TextureCacheManager::creation(int width, int height) {
  disponse();
  sheet_ = make<Texture>(sheetSide(width), sheetSide(height));
  packer_.emplace(sheetSide(width), sheetSide(height));
  every(kRefreshPeriod, [this] { updateTextuer(); });
}

void TextureCacheManager::disponse() {
  // Loads must end before the entries go: their callbacks find the entry with `at`, which throws
  // for a missing key.
  endJobs();
  sheet_.reset();
  packer_.reset();
  entries_.clear();
}

void TextureCacheManager::addUrl(const std::string& url) {
  if (!addEntry(url)) return;
  PSwfToBitmapData::loadBy(*this, url, AssetReader::kImage, [this, url](Ref<BitmapData> pixels) {
    if (pixels) return place(url, std::move(pixels));
    // No event follows a failure; `getIsLoad` is what tells of it.
    entries_.at(url).error = true;
  });
}

void TextureCacheManager::addText(const std::string& key, TextField& text) {
  if (addEntry(key)) place(key, CTexttureText::draw(text));
}

void TextureCacheManager::addBitmapData(const std::string& key, const BitmapData& pixels) {
  if (!addEntry(key)) return;
  // The pixels may wait for the next refresh, so a copy shields them from changes that the caller
  // makes meanwhile.
  const Ref<BitmapData> copy = pixels.clone();
  if (copy->source().empty()) copy->setSource(key);
  place(key, copy);
}

TextureCacheManager::LoadState TextureCacheManager::getIsLoad(const std::string& key) const {
  const auto found = entries_.find(key);
  // A key that was never added also counts as waiting.
  if (found == entries_.end()) return kWaiting;
  if (found->second.error) return kFailed;
  return found->second.texture ? kReady : kWaiting;
}

bool TextureCacheManager::getIsLoads(const std::vector<std::string>& keys) const {
  return std::ranges::all_of(keys, [this](const std::string& key) { return getIsLoad(key) == kReady; });
}

Ref<Texture> TextureCacheManager::getTexture(const std::string& key) const {
  const auto found = entries_.find(key);
  return found == entries_.end() ? nullptr : found->second.texture;
}

Handle TextureCacheManager::whenReady(Object& owner, const std::string& key, std::function<void(Ref<Texture>)> take) {
  // A ready texture is handed over before this returns, and the handle is then empty.
  if (const auto texture = getTexture(key)) {
    take(texture);
    return {};
  }
  return AssetReader::inSteps(owner, [&](Object& wait, Action finish) {
    wait.listen(*this, EVENT_COMPLETE, [this, key, take, finish] {
      if (const auto texture = getTexture(key)) {
        // The wait ends before `take` runs, since `take` may add a known key, which sends the
        // event again and would call it twice.
        finish();
        take(texture);
      }
    });
  });
}

void TextureCacheManager::TestShow() {
  // A view closed by a click is still held here but has no parent, so the next call builds a new
  // one.
  if (debugView_ && debugView_->parent()) return debugView_->discard();
  if (!sheet_) return;
  debugView_ = Stage::get().add<Sprite>();
  debugView_->setScale(0.5);
  debugView_->graphics().lineStyle(1).fillRect(sheet_->bitmapData()->rect(), 0x000000, 0.5);
  debugView_->add<Bitmap>(sheet_->bitmapData());
  debugView_->on(Mouse::kClick, [this] { debugView_->discard(); });
}

bool TextureCacheManager::addEntry(const std::string& key) {
  const bool isNew = entries_.try_emplace(key).second;
  // The entry may have become ready long ago, with no further event due, so listeners are told to
  // look again.
  if (!isNew) emit(EVENT_COMPLETE);
  return isNew;
}

void TextureCacheManager::place(const std::string& key, Ref<BitmapData> pixels) {
  CacheValue& entry = entries_.at(key);
  entry.box = {pixels->width(), pixels->height()};
  // The place is reserved now although the pixels are copied later, so two pictures waiting for
  // the same refresh cannot overlap.
  if (packer_ && packer_->addBox(entry.box)) {
    entry.pending = std::move(pixels);
    return;
  }
  entry.texture = make<Texture>(std::move(pixels));
  emit(EVENT_COMPLETE);
}

// Every change of the sheet costs an upload of all of it, so its pixels change only here.
void TextureCacheManager::updateTextuer() {
  bool changed = false;
  for (auto& [key, entry] : entries_) {
    // Taking the pixels out of the entry makes sure that each picture is copied once.
    const Ref<BitmapData> pixels = std::exchange(entry.pending, nullptr);
    if (!pixels) continue;
    const Point corner(entry.box.x, entry.box.y);
    sheet_->bitmapData()->copyPixels(*pixels, pixels->rect(), corner);
    entry.texture = make<Texture>(
        *sheet_, TextureRegion{.area = pixels->rect().translated(corner), .words = pixels->words()}, pixels->source());
    changed = true;
  }
  // Sent after the loop, when all copied entries have their textures and a listener may add or
  // clear entries without disturbing it.
  if (changed) emit(EVENT_COMPLETE);
}

/*
 * Loaders queue in one shared line, and whenever one joins or leaves, those at the front that are
 * not yet running are started.
 */
#include "ui/loaders/PBitmapLoader.h"

#include <vector>

#include "ui/loaders/PSwfToBitmapData.h"

namespace {

constexpr size_t kMaxRunning = 5;

// Every loader with a load to do, in the order of asking. Those at the front are running.
std::vector<PBitmapLoader*>& line() { return singleton<std::vector<PBitmapLoader*>>(); }

}  // namespace

PBitmapLoader::PBitmapLoader(std::string url, double x, double y, bool autoLoad, LoadedHandler onLoaded) {
  update(std::move(url), x, y, autoLoad, std::move(onLoaded));
}

void PBitmapLoader::update(std::string url, double x, double y, bool autoLoad, LoadedHandler onLoaded) {
  setPosition(x, y);
  onLoaded_ = std::move(onLoaded);
  loadURL(std::move(url), autoLoad);
}

void PBitmapLoader::loadURL(std::string url, bool autoLoad) {
  url_ = std::move(url);
  if (autoLoad) load();
}

void PBitmapLoader::load() {
  setBitmapData(nullptr);
  load_.cancel();
  place_.cancel();
  if (url_.empty()) return;
  line().push_back(this);
  // The one place where a loader leaves the line, which at once gives the next one its turn.
  place_ = onDispose([this] {
    std::erase(line(), this);
    startWaitingLoaders();
  });
  startWaitingLoaders();
}

void PBitmapLoader::startWaitingLoaders() {
  // With seven loaders in line, those at 0 to 4 run, and the one at 5 starts when one ahead
  // leaves.
  for (size_t i = 0; i < kMaxRunning && i < line().size(); ++i) {
    if (line()[i]->isWaiting()) line()[i]->startLoader();
  }
}

void PBitmapLoader::startLoader() {
  load_ = PSwfToBitmapData::loadBy(*this, url_, AssetReader::kDirect, [this](Ref<BitmapData> pixels) {
    // Given up before the result is checked, so that a failed load also frees its turn.
    place_.cancel();
    if (!pixels) return;
    setBitmapData(std::move(pixels));
    LoadedHandler{onLoaded_}(*this);  // A copy, because the handler may set another.
  });
}

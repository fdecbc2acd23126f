/*
 * Fetches loose pictures, with or without the shared table. With it, requests for a key in flight
 * wait together, and each reads its result from ResourceManager. Without it, each request is a
 * load of its own, tied to its owner.
 */
#include "ui/loaders/queue/RImgQueueLoader.h"

#include <map>
#include <vector>

#include "platform/base/Loop.h"
#include "platform/base/Object.h"
#include "ui/loaders/PSwfToBitmapData.h"
#include "ui/loaders/cache/ResourceManager.h"

namespace {

using Handler = PSwfToBitmapData::Handler;

// Who waits for each key in flight.
auto& loaderList() { return singleton<std::map<std::string, std::vector<Handler>>>(); }

void loadIntoTable(const std::string& path, const std::string& key) {
  PSwfToBitmapData::loadBy(Loop::forever(), path, AssetReader::kDirect, [key](Ref<BitmapData> pixels) {
    ResourceManager::addImgResource(key, std::move(pixels));
    // Removed before the handlers run, so one that asks for the key again does not join the list
    // being walked.
    const auto waiting = loaderList().extract(key);
    // Looked up afresh for each handler, as an earlier one may have deleted the picture.
    for (const Handler& done : waiting.mapped()) Loop::turn([&] { done(ResourceManager::getImgResource(key)); });
  });
}

}  // namespace

void RImgQueueLoader::addLoader(Object& owner, const std::string& path, Handler done, std::string key, bool withTable) {
  if (key.empty()) key = path;
  // Tested before the list is touched, because `loaderList()[key]` below creates the entry.
  const bool inFlight = withTable && loaderList().contains(key);
  const Ref<BitmapData> known = withTable ? ResourceManager::getImgResource(key) : nullptr;
  if (!inFlight && (known || path.empty())) {
    done(known);
  } else if (withTable) {
    // The list can outlive the owner, hence the guard around its handler.
    loaderList()[key].push_back(owner.guard(std::move(done)));
    if (!inFlight) loadIntoTable(path, key);
  } else {
    PSwfToBitmapData::loadBy(owner, path, AssetReader::kDirect, std::move(done));
  }
}

/*
 * Serves a request for bytes from an address, the packed store or a file of the package, in that
 * order, as the route allows. The store gets the path just as the caller wrote it; the language
 * folder and the search for other endings apply to package files alone. Both the queued and the
 * immediate read report a missing asset under the path that was asked for, not the one that was
 * tried.
 */
#include "core/assets/AssetReader.h"

#include <algorithm>

#include "core/ConfigManager.h"
#include "core/assets/CAssetsFileBtye.h"
#include "core/rtools/AssetFiles.h"
#include "platform/base/Log.h"
#include "platform/base/Loop.h"
#include "platform/data/Strings.h"
#include "platform/io/Files.h"
#include "platform/io/Folders.h"
#include "platform/io/Http.h"

namespace {

// The order is the precedence: the first ending that names an existing file wins.
constexpr std::string_view kImageEndings[] = {".swf", ".png", ".jpg"};

bool isAddress(std::string_view path) { return path.starts_with("http://") || path.starts_with("https://"); }

// Null when the route does not want the store or the store is off; callers then turn to the
// package.
CAssetsFileBtye* storeFor(AssetRoute route) { return route.store ? CAssetsFileBtye::active() : nullptr; }

// Empty, which names no file, for a path that leaves the package: icon ids from the server end up in paths.
std::string packageFile(std::string path, AssetRoute route) {
  // The folder comes first, so that the search for another ending looks among the files of that
  // language area.
  if (route.languageFolder) path = RTools::replaceURL(path, ConfigManager::areaLan);
  if (route.otherEndings) path = AssetReader::getUrl(path);
  return Files::joinInside(Folders::package(), path).value_or("");
}

void reportMissing(const std::string& path, AssetRoute route) {
  // The query of an address may hold a ticket.
  if (!route.optional) Log::problem(Problem::MissingAsset, path.substr(0, path.find('?')));
}

}  // namespace

namespace AssetReader {

// The hook on the owner holds `steps` by shared pointer, which keeps it alive while the work is
// under way.
Handle inSteps(Object& owner, const std::function<void(Object&, Action)>& start) {
  const auto steps = make<Object>();
  Handle whole = owner.onDispose([steps] { steps->dispose(); });
  start(*steps, [whole]() mutable { whole.cancel(); });
  return whole;
}

Handle read(Object& owner, const std::string& path, AssetRoute route, Handler done) {
  Handler deliver = [path, route, done = std::move(done)](std::optional<Bytes> bytes) {
    if (!bytes) reportMissing(path, route);
    done(std::move(bytes));
  };
  if (route.address && isAddress(path)) {
    // A failed response counts as missing, so the body of an error page is never passed on as the
    // asset.
    return Http::get(owner, path, [deliver](const Http::Response& response) {
      deliver(response.ok() ? std::optional(response.body) : std::nullopt);
    });
  }
  CAssetsFileBtye* const store = storeFor(route);
  if (!store) return Files::readAsync(owner, packageFile(path, route), std::move(deliver));

  // The store may answer inside the call, which callers are spared.
  return inSteps(owner, [&](Object& steps, Action finish) {
    store->getByteAsync(steps, path, [&steps, finish, deliver](std::optional<Bytes> bytes) {
      // `finish` runs before `deliver`, so the steps are already over when the caller's handler
      // starts more work.
      Loop::beginIo().finish(steps.guard([finish, deliver, bytes = std::move(bytes)]() mutable {
        finish();
        deliver(std::move(bytes));
      }));
    });
  });
}

// Goes past the store's queue and its slices, so a large asset holds up the current frame.
std::optional<Bytes> readNow(const std::string& path, AssetRoute route) {
  CAssetsFileBtye* const store = storeFor(route);
  auto bytes = store ? store->getByte(path) : Files::read(packageFile(path, route));
  if (!bytes) reportMissing(path, route);
  return bytes;
}

// Looks for a loose file on disk. An asset that exists only inside a pack is not found here.
bool isFile(const std::string& path) {
  const auto file =
      Files::joinInside(ConfigManager::assetsLoadState ? ConfigManager::assetsFile : Folders::package(), path);
  return file && Files::isFile(*file);
}

std::string getUrl(const std::string& path) {
  const std::string stem = CAssetsFileBtye::removeExc(path);
  // A path without an image ending is its own stem and gets no search.
  if (stem == path || isFile(path)) return path;
  for (std::string_view ending : kImageEndings) {
    if (std::string other = concat(stem, ending); isFile(other)) return other;
  }
  // With "icons/7.png" absent, "icons/7.swf" is tried first and "icons/7.jpg" last; if none
  // exists, the path goes back unchanged.
  return path;
}

std::string textOf(ByteView bytes) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  return toText(asText(bytes).starts_with(kByteOrderMark) ? bytes.subspan(kByteOrderMark.size()) : bytes);
}

}  // namespace AssetReader

/*
 * Reads an asset, tells a movie file from a plain image by its bytes, and hands on one bitmap that
 * carries its source name. `load` adds sharing on top of `loadBy`: callers with the same key wait
 * in one table entry while a single read runs, and `finishShared` hands the result round. An entry
 * lives until its load finishes or its last waiter ends. `loadBy`, `decode` and `loadNow` do not
 * touch that table.
 */
#include "ui/loaders/PSwfToBitmapData.h"

#include <map>
#include <utility>
#include <vector>

#include "platform/base/Log.h"
#include "platform/base/Loop.h"
#include "platform/base/Object.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/movie/MovieClip.h"
#include "platform/movie/MovieFile.h"

namespace {

// Movie files begin with "FWS", or with another first letter when they are compressed.
bool isMovieFile(const Bytes& bytes) { return bytes.size() > 3 && bytes[1] == 'W' && bytes[2] == 'S'; }

// Only the first child counts, and only if it is a bitmap; otherwise the result is empty. The
// pixels are taken before the clip is disposed, and the Ref keeps hold of them afterwards.
Ref<BitmapData> wrappedPicture(MovieFile& file) {
  const Ref<MovieClip> clip = file.createClip();
  const Ref<Bitmap> first = clip->numChildren() > 0 ? clip->childAt(0).as<Bitmap>() : nullptr;
  Ref<BitmapData> pixels = first ? first->bitmapData() : nullptr;
  clip->dispose();
  return pixels;
}

// Loads of one path that overlap share one read and one decode: the rows of a list ask for the same icons at once.
// Whether a failure is reported tells two loads of a path apart.
using LoadKey = std::pair<std::string, bool>;

class Waiter;

// Weak pointers leave the lifetime of each waiter to its owner and handle, so the table alone
// keeps no caller's handler alive.
struct SharedLoad {
  UniqueHandle load;
  std::vector<std::weak_ptr<Waiter>> waiters;
};

std::map<LoadKey, SharedLoad>& sharedLoads() {
  static std::map<LoadKey, SharedLoad> loads;
  return loads;
}

// One caller's place in a shared load. It holds its own copy of the key so that it can find and
// tidy the entry when it ends.
class Waiter final : public Job {
 public:
  Waiter(LoadKey key, PSwfToBitmapData::Handler done) : key_(std::move(key)), done_(std::move(done)) {}

  void deliver(Ref<BitmapData> pixels) {
    // The handler is moved out before it runs, so it is called at most once even if it ends this
    // job or asks for another load.
    if (active()) std::exchange(done_, nullptr)(std::move(pixels));
  }

 private:
  // The load ends with its last waiter.
  void onEnd() override {
    done_ = nullptr;
    const auto found = sharedLoads().find(key_);
    // Once `finishShared` has taken the entry out, there is nothing left to tidy.
    if (found == sharedLoads().end()) return;
    auto& waiters = found->second.waiters;
    std::erase_if(waiters, [](const std::weak_ptr<Waiter>& waiter) {
      const auto alive = waiter.lock();
      return !alive || !alive->active();
    });
    // Dropping the entry also drops its UniqueHandle, which ends a read that nobody waits for.
    if (waiters.empty()) sharedLoads().erase(found);
  }

  LoadKey key_;
  PSwfToBitmapData::Handler done_;
};

// The first waiter takes the decoded buffer, each other one a clone that shares its pixels until either changes.
void finishShared(const LoadKey& key, const Ref<BitmapData>& pixels) {
  // The entry leaves the table before any handler runs. A handler that asks for the same path
  // again thus begins a new load and does not grow the list being walked.
  auto load = sharedLoads().extract(key);
  if (load.empty()) return;
  bool taken = false;
  for (const std::weak_ptr<Waiter>& weak : load.mapped().waiters) {
    const std::shared_ptr<Waiter> waiter = weak.lock();
    if (!waiter || !waiter->active()) continue;
    // With three waiters, `exchange` gives false, true, true: the first gets `pixels`, the other
    // two get clones. On a failure the test stops at the empty Ref and everyone gets that.
    Ref<BitmapData> own = pixels && std::exchange(taken, true) ? pixels->clone() : pixels;
    Loop::turn([&] { waiter->deliver(std::move(own)); });
  }
}

}  // namespace

namespace PSwfToBitmapData {

Handle load(Object& owner, const std::string& path, Handler done, Action onError) {
  if (path.empty()) return {};
  // Two loads of "a.png", one with `onError` and one without, have different keys and read
  // separately, because the key's flag also decides whether the route is optional.
  LoadKey key{path, onError != nullptr};
  const auto waiter =
      std::make_shared<Waiter>(key, [done = std::move(done), onError = std::move(onError)](Ref<BitmapData> pixels) {
        if (pixels) {
          done(std::move(pixels));
        } else if (onError) {
          onError();
        }
      });
  const Handle handle = owner.own(waiter);
  // Creates the entry for the first caller and finds the existing one for later callers, who only
  // join the list.
  SharedLoad& shared = sharedLoads()[key];
  shared.waiters.push_back(waiter);
  if (shared.load.active()) return handle;
  AssetRoute route = AssetReader::kImage;
  route.optional = key.second;
  // The load belongs to the loop and not to the first caller, whose disposal would otherwise end
  // it for the others. `shared` must not be used after this call, since the entry it refers to may
  // be gone.
  const Handle started =
      loadBy(Loop::forever(), path, route, [key](Ref<BitmapData> pixels) { finishShared(key, pixels); });
  // Looked up again: a load that ends at once has taken its entry with it.
  if (const auto found = sharedLoads().find(key); found != sharedLoads().end() && !found->second.load.active()) {
    found->second.load = started;
  }
  return handle;
}

Handle loadBy(Object& owner, const std::string& path, AssetRoute route, Handler done) {
  return AssetReader::readAndDecode<BitmapData>(
      owner, path, route,
      [path](Object& steps, Bytes bytes, Handler decoded) { decode(steps, std::move(bytes), path, decoded); },
      std::move(done));
}

Handle decode(Object& owner, Bytes bytes, std::string name, Handler done, bool asTexture) {
  // Both decoding branches end here, so a failure is logged and `done` is called whichever format
  // the bytes have.
  Handler deliver = [name = std::move(name), done = std::move(done)](Ref<BitmapData> pixels) {
    if (pixels) {
      pixels->setSource(name);
    } else {
      // "a.png?x" is logged as "a.png". Without a question mark `find` gives npos, and `substr`
      // keeps the whole name.
      Log::line("No picture in " + name.substr(0, name.find('?')));
    }
    done(std::move(pixels));
  };
  // `asTexture` matters only on this branch; a movie file ignores it.
  if (!isMovieFile(bytes)) return BitmapData::decodeAsync(owner, std::move(bytes), std::move(deliver), asTexture);
  return MovieFile::decodeAsync(owner, std::move(bytes), {},
                                [deliver](Ref<MovieFile> movie) { deliver(movie ? wrappedPicture(*movie) : nullptr); });
}

Ref<BitmapData> loadNow(const std::string& path) {
  const std::optional<Bytes> bytes = AssetReader::readNow(path, AssetReader::kImage);
  if (!bytes) return nullptr;
  Ref<BitmapData> pixels;
  if (!isMovieFile(*bytes)) {
    pixels = BitmapData::decode(*bytes);
  } else if (const auto movie = MovieFile::decode(*bytes, path)) {
    pixels = wrappedPicture(**movie);
  }
  if (pixels) pixels->setSource(path);
  return pixels;
}

void reloadFromSource(const Ref<BitmapData>& pixels) {
  // The callback keeps the path and not the Ref, so it does not itself hold the bitmap. Pixels
  // without a source name are left alone, as there would be nothing to read again.
  if (pixels && !pixels->source().empty()) pixels->setReloadable([path = pixels->source()] { return loadNow(path); });
}

Handle loadOrDecode(Object& owner, const std::string& path, Bytes bytes, Handler done) {
  // Empty bytes mean that none were given, not that decoding failed; bytes that fail to decode do
  // not fall back to the path.
  if (bytes.empty()) return loadBy(owner, path, AssetReader::kImage, std::move(done));
  return decode(owner, std::move(bytes), path, std::move(done));
}

}  // namespace PSwfToBitmapData

#include "ui/loaders/PSwfToBitmapData.h"

#include "platform/base/Log.h"
#include "platform/base/Object.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/movie/MovieClip.h"
#include "platform/movie/MovieFile.h"

namespace {

// Movie files begin with "FWS", or with another first letter when they are compressed.
bool isMovieFile(const Bytes& bytes) { return bytes.size() > 3 && bytes[1] == 'W' && bytes[2] == 'S'; }

Ref<BitmapData> wrappedPicture(MovieFile& file) {
  const Ref<MovieClip> clip = file.createClip();
  const Ref<Bitmap> first = clip->numChildren() > 0 ? clip->childAt(0).as<Bitmap>() : nullptr;
  Ref<BitmapData> pixels = first ? first->bitmapData() : nullptr;
  clip->dispose();
  return pixels;
}

}  // namespace

namespace PSwfToBitmapData {

Handle load(Object& owner, const std::string& path, Handler done, Action onError) {
  if (path.empty()) return {};
  AssetRoute route = AssetReader::kImage;
  route.optional = onError != nullptr;
  return loadBy(owner, path, route, [done = std::move(done), onError = std::move(onError)](Ref<BitmapData> pixels) {
    if (pixels) {
      done(std::move(pixels));
    } else if (onError) {
      onError();
    }
  });
}

Handle loadBy(Object& owner, const std::string& path, AssetRoute route, Handler done) {
  return AssetReader::readAndDecode<BitmapData>(
      owner, path, route,
      [path](Object& steps, Bytes bytes, Handler decoded) { decode(steps, std::move(bytes), path, decoded); },
      std::move(done));
}

Handle decode(Object& owner, Bytes bytes, std::string name, Handler done) {
  Handler deliver = [name = std::move(name), done = std::move(done)](Ref<BitmapData> pixels) {
    if (pixels) {
      pixels->setSource(name);
    } else {
      Log::line("No picture in " + name.substr(0, name.find('?')));
    }
    done(std::move(pixels));
  };
  if (!isMovieFile(bytes)) return BitmapData::decodeAsync(owner, std::move(bytes), std::move(deliver));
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
  if (pixels && !pixels->source().empty()) pixels->setReloadable([path = pixels->source()] { return loadNow(path); });
}

Handle loadOrDecode(Object& owner, const std::string& path, Bytes bytes, Handler done) {
  if (bytes.empty()) return loadBy(owner, path, AssetReader::kImage, std::move(done));
  return decode(owner, std::move(bytes), path, std::move(done));
}

}  // namespace PSwfToBitmapData

/*
 * Serves clips, pictures and fonts out of one decoded document. Clips hold a Ref to the file and
 * refer to timelines inside its document, which therefore stays in place for as long as the file
 * lives. When a clip needs a new child it calls back here, and the pictures shown come from one
 * buffer per position in the document's images, made at first use and shared until it is disposed.
 */
#include "platform/movie/MovieFile.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/base/Loop.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/PictureCache.h"
#include "platform/movie/MovieArt.h"
#include "platform/movie/MovieClip.h"
#include "platform/movie/format/DocumentReader.h"

namespace {

// Goes from name to id to character and gives null when a step fails or the content is of another
// kind. A name may also stand for a font, and fonts are not among the characters.
template <class Content>
const Content* findSymbol(const Movie::Document& document, const std::string& name) {
  const auto symbol = document.symbols.find(name);
  if (symbol == document.symbols.end()) return nullptr;
  const auto character = document.characters.find(symbol->second);
  return character == document.characters.end() ? nullptr : std::get_if<Content>(&character->second->content);
}

// The picture at `position` of the file that `bytes` hold, decoded anew; empty when the file no longer reads.
Ref<BitmapData> pictureAgain(ByteView bytes, int position) {
  // Positions count the images in file order, so the bytes must be those that the document was
  // first read from.
  auto document = Movie::readDocument(bytes);
  if (!document || position >= int(document->images.size()) || document->images[position].isNull()) return nullptr;
  return make<BitmapData>(std::move(document->images[position]));
}

}  // namespace

Result<Ref<MovieFile>> MovieFile::decode(ByteView bytes, const std::string& source,
                                         const std::vector<std::string>& shownFirst) {
  auto document = Movie::readDocument(bytes, shownFirst);
  if (!document) return Failure{document.error()};
  return make<MovieFile>(*std::move(document), source);
}

Handle MovieFile::decodeAsync(Object& owner, Bytes bytes, std::string source, std::function<void(Ref<MovieFile>)> done,
                              std::vector<std::string> shownFirst) {
  return Loop::compute(
      owner,
      [bytes = std::move(bytes), shownFirst = std::move(shownFirst)] {
        return std::optional(Movie::readDocument(bytes, shownFirst));
      },
      [source = std::move(source), done = std::move(done)](std::optional<Result<Movie::Document>> result) {
        if (result->ok()) return done(make<MovieFile>(*std::move(*result), source));
        Log::line(source + ": " + result->error());
        done(nullptr);
      });
}

MovieFile::MovieFile(Movie::Document document, std::string source)
    : document_(std::make_unique<Movie::Document>(std::move(document))), source_(std::move(source)) {}

// Defined here, where Movie::Document is complete; the header only declares it, and the unique_ptr
// could not delete it there.
MovieFile::~MovieFile() = default;

Rect MovieFile::stageRect() const { return document_->stage; }
double MovieFile::frameRate() const { return document_->frameRate; }
Ref<MovieClip> MovieFile::createClip() { return make<MovieClip>(this, document_->main); }

std::vector<std::string> MovieFile::symbolNames() const {
  std::vector<std::string> names;
  for (const auto& [name, id] : document_->symbols) names.push_back(name);
  return names;
}

Ref<MovieClip> MovieFile::createSymbol(const std::string& name) {
  const auto* timeline = findSymbol<Movie::Timeline>(*document_, name);
  return timeline ? make<MovieClip>(this, *timeline) : nullptr;
}

Ref<BitmapData> MovieFile::symbolPixels(const std::string& name) {
  const auto* picture = findSymbol<Movie::Picture>(*document_, name);
  // The highest bound picks the last image defined under the id.
  return picture ? pixels(picture->imageId, INT32_MAX) : nullptr;
}

std::optional<ByteView> MovieFile::findFont(ByteView bytes, const std::string& name) {
  return Movie::findFontFile(bytes, name);
}

Bytes MovieFile::takeFont(const std::string& name) {
  const auto symbol = document_->symbols.find(name);
  if (symbol == document_->symbols.end() || !document_->fonts.contains(symbol->second)) return {};
  // Moves the bytes out and drops the entry, so a second call for the name gives empty bytes.
  return std::move(document_->fonts.extract(symbol->second).mapped());
}

Ref<DisplayObject> MovieFile::createChild(const Movie::Placement& placement) {
  const auto& content = placement.character->content;
  const auto pixelsById = [&](int imageId) { return pixels(imageId, placement.imagesDefined); };
  if (const auto* timeline = std::get_if<Movie::Timeline>(&content)) return make<MovieClip>(this, *timeline);
  if (const auto* picture = std::get_if<Movie::Picture>(&content)) return make<Bitmap>(pixelsById(picture->imageId));
  if (const auto* text = std::get_if<Movie::Text>(&content)) return Movie::createText(*text);
  return Movie::createDrawing(std::get<Movie::Drawing>(content), pixelsById);
}

Ref<BitmapData> MovieFile::pixels(int imageId, int imagesDefined) {
  const auto found = document_->imagesById.find(imageId);
  if (found == document_->imagesById.end()) return nullptr;
  const std::vector<int>& positions = found->second;
  // Finds the last position below imagesDefined. With positions 2, 5 and 9, a bound of 6 gives 5
  // and a bound of 5 gives 2; the search starts at the second entry, so a bound of 1 still gives
  // 2, the first.
  const int position = *(std::lower_bound(positions.begin() + 1, positions.end(), imagesDefined) - 1);

  // A reference into the map, filled in below. When no picture can be had the entry stays as it
  // was, and the next call tries again.
  Ref<BitmapData>& pixels = pixels_[position];
  if (!pixels || pixels->isDisposed()) {
    QImage& image = document_->images[position];
    if (image.isNull()) {
      std::string error;
      // Decodes a waiting picture once and drops its coded bytes, so a damaged one is logged a
      // single time.
      image = Movie::decodeLater(*document_, position, error);
      if (!error.empty()) Log::line(source_ + ": " + error);
    }
    if (image.isNull() && read_) {
      // A picture that went once is read again when its buffer has been disposed.
      if (const Ref<BitmapData> again = pictureAgain(read_(), position)) image = again->image();
    }
    if (image.isNull()) return nullptr;
    pixels = make<BitmapData>(image);
    pixels->setSource(source_);
    if (const auto words = document_->wordsById.find(imageId); words != document_->wordsById.end()) {
      pixels->setWords(wordsFromText(words->second));
    }
    if (read_ && PictureCache::isWorthKeeping(image)) {
      // Captures the reading function and the position but not the file: the file holds this
      // buffer, and a Ref back would keep both alive.
      pixels->setReloadable([read = read_, position] { return pictureAgain(read(), position); });
      image = QImage();  // The buffer alone holds them, so that they go once its texture is filled.
    }
  }
  return pixels;
}

// Affects the buffers that pixels() makes from now on; those already made are not changed.
void MovieFile::letPicturesGo(std::function<Bytes()> read) { read_ = std::move(read); }

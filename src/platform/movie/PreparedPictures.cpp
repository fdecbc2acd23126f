#include "platform/movie/PreparedPictures.h"

#include <QImage>

#include "platform/display/BitmapData.h"
#include "platform/movie/format/DocumentReader.h"
#include "platform/movie/format/Tag.h"

namespace {

// A name that no symbol has, so that reading a movie file decodes none of its pictures.
const std::vector<std::string> kNoSymbol{"\x01"};

// Each picture that the movie reader would keep is decoded as it is when shown, which looks in the process's cache
// first and queues what it decodes to be written; the writer writes those before it takes the next file.
void prepareMovie(ByteView stored) {
  const std::string_view text = asText(stored);
  if (!text.starts_with("FWS") && !text.starts_with("CWS")) return;
  Result<Movie::Document> document = Movie::readDocument(stored, kNoSymbol);
  if (!document) return;
  for (std::size_t position = 0; position < document->coded.size(); ++position) {
    const int tag = document->coded[position].tag;
    if (tag == Movie::Tag::kLossless || tag == Movie::Tag::kLosslessWithAlpha) continue;  // Never kept.
    std::string error;
    Movie::decodeLater(*document, int(position), error);
  }
}

void prepare(const PictureCache& cache, ByteView stored) {
  BitmapData::prepare(cache, stored);
  prepareMovie(stored);
}

}  // namespace

void PreparedPictures::prepareLater(std::vector<PictureCache::Stored> files, const std::string& version) {
  PictureCache::prepareLater(prepare, std::move(files), version);
}

#include "platform/movie/PreparedPictures.h"

#include <QImage>

#include "platform/base/Log.h"
#include "platform/data/SimpleZip.h"
#include "platform/data/Strings.h"
#include "platform/display/BitmapData.h"
#include "platform/movie/format/DocumentReader.h"
#include "platform/movie/format/ImageReader.h"

namespace {

// Raised whenever preparing reaches pictures that it passed over before, so that packs prepared by an earlier client
// are gone through again. The entries that are there already are not decoded again.
constexpr char kReach[] = "/3";

// A name that no symbol has, so that reading a movie file decodes none of its pictures.
const std::vector<std::string> kNoSymbol{"\x01"};

// Each picture that the movie reader would keep is decoded as it is when shown, which looks in the process's cache
// first; on the writer's thread, what it decodes is written at once.
void prepareMovie(ByteView stored) {
  const std::string_view text = asText(stored);
  if (!text.starts_with("FWS") && !text.starts_with("CWS")) return;
  Result<Movie::Document> document = Movie::readDocument(stored, kNoSymbol);
  if (!document) return;
  for (std::size_t position = 0; position < document->coded.size(); ++position) {
    if (!Movie::ImageReader::mayBeKept(document->coded[position])) continue;
    std::string error;
    Movie::decodeLater(*document, int(position), error);
  }
}

bool isPicturePage(std::string_view name) { return name.ends_with(".png") || name.ends_with(".jpg"); }

// The pages of the archives of figures and effects are shown by decoding their bytes as a PNG or JPEG file is, so an
// entry made from those bytes is the one that the showing looks up. One page is decoded at a time, giving way to the
// client between pages.
void prepareArchive(const PictureCache& cache, const PictureCache::Stored& where, ByteView stored) {
  if (!SimpleZip::looksLikeOne(stored)) return;
  const Result<SimpleZip> archive = SimpleZip::open(stored, isPicturePage);
  if (!archive) {
    Log::line(
        concat("The pictures of the archive ", where.name, " are not prepared, as it is damaged: ", archive.error()));
    return;
  }
  for (const auto& [name, page] : archive->entries()) {
    if (!PictureCache::giveWay()) return;
    BitmapData::prepare(cache, page);
  }
}

void prepare(const PictureCache& cache, const PictureCache::Stored& where, ByteView stored) {
  BitmapData::prepare(cache, stored);
  prepareMovie(stored);
  prepareArchive(cache, where, stored);
}

std::string reaching(const std::string& version) { return version + kReach; }

}  // namespace

void PreparedPictures::prepareLater(std::vector<PictureCache::Stored> files, const std::string& version) {
  PictureCache::prepareLater(prepare, std::move(files), reaching(version));
}

bool PreparedPictures::isPrepared(const std::string& version) { return PictureCache::isPrepared(reaching(version)); }

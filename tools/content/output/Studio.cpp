/*
 * Makes the files of each art entry, or takes them from a cache whose file names are hashes of the
 * entry's description. Entries are handled in parallel; one that is not in the cache goes to the
 * single-entry `makeArt`, which chooses between a sheet, a movie, the kind's own maker and a plain
 * picture. The results are joined in entry order once all threads are done, and the anchor pieces
 * become one shared file.
 */
#include "output/Studio.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QFile>

#include "formats/Atlas.h"
#include "formats/Codecs.h"
#include "formats/MovieWriter.h"
#include "output/OutputFolder.h"
#include "output/Parallel.h"
#include "paint/Kinds.h"

namespace content {
namespace {

// Raise this when a change in paint/ or formats/ alters the output of every family.
constexpr int kStudioVersion = 2;
// Raise this when the description of the words that pictures keep changes: it keys those pictures alone.
constexpr int kWordsVersion = 1;

const QString kPetAnchors = "assets/images/battle/pet/point.xml";

// What affects the output has to be streamed here, or the cache would go on serving files made
// before the change. `where` is left out, so it does not affect the cache name. The number of
// children is written ahead of them, which keeps trees of different shapes from giving the same
// bytes.
void describe(QDataStream& out, const Art& art) {
  const Kind* kind = findKind(art.kind);
  out << int(art.role) << art.name << art.size << art.kind << (kind ? kind->version : 0) << art.caption << art.options
      << int(art.children.size());
  if (kind && (kind->keepsWords || art.has("words"))) out << kWordsVersion;
  for (const Art& child : art.children) describe(out, child);
}

QString cacheName(const Art& art) {
  QByteArray description;
  QDataStream out(&description, QIODevice::WriteOnly);
  out << kStudioVersion;
  describe(out, art);
  // Splits the cache into subfolders by the first two digits: `ab12...` is stored as `ab/12...`.
  return QString::fromLatin1(QCryptographicHash::hash(description, QCryptographicHash::Sha1).toHex()).insert(2, '/');
}

using Stored = QList<std::pair<QString, QByteArray>>;

Files makeCached(const Art& art, const QString& cacheFolder) {
  QFile file(cacheFolder + '/' + cacheName(art));
  Stored stored;
  QDataStream in(&file);
  if (file.open(QIODevice::ReadOnly)) in >> stored;  // Stays empty when the file is damaged.
  // Empty means not cached, whether the file is missing or unreadable.
  if (stored.isEmpty()) {
    for (const File& made : makeArt(art)) stored.append({made.path, made.bytes});
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << stored;
    replaceFile(file.fileName(), bytes);  // A cache that cannot be written only costs time.
  }
  Files files;
  // The place comes from the entry at hand and not from the cache, so that a problem found later
  // points into this checkout.
  for (const auto& [path, bytes] : stored) files.push_back({path, bytes, art.where});
  return files;
}

Files makeSheet(const Art& art) {
  std::vector<Region> regions;
  for (const Art& child : art.children) {
    for (Region& region : paintRegions(child)) regions.push_back(std::move(region));
  }
  const Atlas atlas = packAtlas(std::move(regions));
  // Both files of the sheet share this stem.
  const QString stem = art.name.endsWith(".xml") ? art.name.chopped(4) : assetKey(art.name);
  return {{stem + ".png", encodePng(atlas.sheet)}, {stem + ".xml", atlas.xml}};
}

}  // namespace

Files makeArt(const Art& art) {
  if (art.role == Art::Role::Sheet) return makeSheet(art);
  if (art.role == Art::Role::Movie) return {{assetKey(art.name) + ".swf", encodeMovie(art)}};
  // Sheets and movies have left by now; any other entry needs a kind that `findKind` knows.
  if (const Kind* kind = findKind(art.kind); kind->make) return kind->make(art);
  if (art.name.endsWith(".jpg")) return {{art.name, encodeJpeg(paintPicture(art))}};
  std::vector<PaintedWord> words;
  // Only pictures saved as PNG collect their words and carry a description of them; a JPEG goes
  // out without.
  const QImage picture = paintPicture(art, 0, &words);
  return {{assetKey(art.name) + ".png", encodePng(picture, describeWords(words, picture.size()))}};
}

Files makeArt(const std::vector<Art>& entries, const QString& cacheFolder, Problems& problems) {
  std::vector<Files> made(entries.size());
  // An entry that fails leaves its group empty and its error in `problems`, while the others carry
  // on.
  inParallel(entries.size(), problems, [&](size_t i) { made[i] = makeCached(entries[i], cacheFolder); });
  Files files;
  QByteArray petAnchors;  // Every pet contributes its line to one shared file.
  // Going by entry and not by finishing time gives the anchor file the same order of lines on
  // every run.
  for (const Files& group : made) {
    for (const File& file : group) {
      if (file.path.endsWith(".anchor"))
        petAnchors += file.bytes;
      else
        files.push_back(file);
    }
  }
  if (!petAnchors.isEmpty())
    files.push_back({kPetAnchors, "<points>\n" + petAnchors + "</points>\n", "the pet sheets"});
  return files;
}

}  // namespace content

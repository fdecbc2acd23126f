/*
 * Reads a sample folder into one Sample, taking each subfolder as a feature with tables, texts,
 * art and loose files. Every feature's tables are read before any art, because the art list is
 * built on them. A wrong loose file is noted in the Problems and the read goes on, while a missing
 * sample folder or an unreadable list ends it with a ContentError.
 */
#include "source/Sample.h"

#include <QDir>
#include <QDirIterator>

#include "formats/Codecs.h"
#include "source/ArtList.h"

namespace content {
namespace {

// Shared folders come first, so that a clash is blamed on the feature.
QStringList featureFolders(const QString& sample) {
  QStringList names = QDir(sample).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
  // Each one found moves to the front, so the last handled leads: `art, common, world` becomes
  // `common, world, art`.
  for (const char* shared : {"world", "common"}) {
    if (names.removeOne(shared)) names.prepend(shared);
  }
  for (QString& name : names) name = QDir(sample).filePath(name);
  return names;
}

QStringList filesUnder(const QString& folder, const QStringList& patterns = {}) {
  QStringList paths;
  for (QDirIterator files(folder, patterns, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
    paths << files.next();
  }
  // QDirIterator promises no order, and the order of reading decides which of two clashing lines
  // is blamed.
  paths.sort();
  return paths;
}

// Feeds every feature's NAME.txt and NAME/*.txt to `reader`.
template <class Reader>
void readLists(const QStringList& features, const QString& name, Reader& reader, Problems& problems) {
  for (const QString& feature : features) {
    QStringList paths = filesUnder(feature + '/' + name, {"*.txt"});
    if (const QString single = feature + '/' + name + ".txt"; QFile::exists(single)) paths.prepend(single);
    for (const QString& path : paths) reader.read(splitLines(path, QString::fromUtf8(readFile(path))), problems);
  }
}

File looseFile(const QString& root, const QString& path) {
  static const QString kAmfEnding = ".amf3.json";
  const QString name = QDir(root).relativeFilePath(path);
  if (!name.endsWith(kAmfEnding)) return {name, readFile(path), path};
  // `server/a.amf3.json` goes out as `server/a`, its JSON turned into AMF3 bytes.
  return {name.chopped(kAmfEnding.size()), jsonToAmf3(readFile(path), path), path};
}

}  // namespace

Sample readSample(const QString& folder, Problems& problems) {
  if (!QDir(folder).exists()) throw ContentError(folder, "no such folder");
  const QStringList features = featureFolders(folder);
  Sample sample;
  readLists(features, "tables", sample.tables, problems);
  readLists(features, "texts", sample.texts, problems);
  ArtList art(sample.tables);
  readLists(features, "art", art, problems);
  sample.art = art.entries();
  for (const QString& feature : features) {
    const QString root = feature + "/files";
    for (const QString& path : filesUnder(root))
      problems.attempt([&] { sample.files.push_back(looseFile(root, path)); });
  }
  return sample;
}

}  // namespace content

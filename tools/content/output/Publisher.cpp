/*
 * Merges the painted art with the sample's own files, checks their paths, and lays them out in one
 * folder. Files under `loading` are written once and linked into every area, those under `assets`
 * are gathered into packs, and the rest keep their paths. The packs, their index and the database
 * form the store, which goes out both as compressed blocks with a version list and as plain
 * installed files. The sweep comes last, when everything this run needs has been claimed.
 */
#include "output/Publisher.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "formats/Codecs.h"
#include "output/OutputFolder.h"
#include "output/Parallel.h"

namespace content {
namespace {

struct Area {
  QString folder;
  QString word;
};
const Area kAreas[] = {{"package/img_assets_loading/", "cn"},
                       {"package/img_assets_loading_tw/", "tw"},
                       {"package/img_assets_loading_korea/", "korea"},
                       {"package/img_assets_loading_yuenan/", "yuenan"}};

const QString kClientVersion = "3.1.0";
constexpr int kDeviceTypes = 3;
// Counted before compression.
constexpr qsizetype kBlockSize = 1 << 20;

QString rootOf(const File& file) { return file.path.section('/', 0, 0); }

void checkPaths(const Files& files, Problems& problems) {
  static const QStringList kRoots{"assets", "loading", "package", "server"};
  QHash<QString, QString> seen;
  for (const File& file : files) {
    // Assets are compared by the key that the index will list them under, so two different paths
    // with one key count as a duplicate.
    const QString key = rootOf(file) == "assets" ? assetKey(file.path) : file.path;
    if (!kRoots.contains(rootOf(file)))
      problems.add({file.where, "must lie under " + kRoots.join("/, ") + "/"});
    else if (seen.contains(key))
      problems.add(definedTwice(file.where, key, seen[key]));
    else
      seen[key] = file.where;
  }
}

// All areas share one file on disk, though `name` may differ between them: `language/cn.xml` in
// the first folder and `language/tw.xml` in the second hold the same bytes.
void writeToEveryArea(OutputFolder& out, const QByteArray& bytes, const std::function<QString(const Area&)>& name) {
  const QString first = kAreas[0].folder + name(kAreas[0]);
  out.write(first, bytes);
  for (const Area& area : kAreas) out.link(area.folder + name(area), first);
}

// One pack to a folder such as images/battle, so that a changed picture leaves the other packs as they are.
QString packOf(const QString& path) {
  const QStringList parts = path.split('/');
  // Takes up to two folders after the root and never the file name:
  // `assets/images/battle/pet/point.xml` goes to `packs/images_battle_all.pack`.
  return "packs/" + parts.mid(1, std::min<qsizetype>(parts.size() - 2, 2)).join('_') + "_all.pack";
}

// The packs and their index.
Files packAssets(const Files& files) {
  // Ordered by name, so that the packs follow each other in the same order on every run.
  QMap<QString, QByteArray> packs;
  QJsonArray index;
  for (const File& file : files) {
    if (rootOf(file) != "assets") continue;
    const QString name = packOf(file.path);
    QByteArray& pack = packs[name];
    // The pack's size before the bytes are appended is the offset at which this file begins: after
    // files of 100 and 50 bytes, the third begins at 150. The append must therefore stay below
    // this line.
    index.append(QJsonObject{{"u", assetKey(file.path)}, {"n", name}, {"s", pack.size()}, {"e", file.bytes.size()}});
    pack += file.bytes;
  }
  Files store{{"index.list", deflate(jsonToAmf3(QJsonDocument(index).toJson(), "index.list"))}};
  for (auto pack = packs.begin(); pack != packs.end(); ++pack) store.push_back({pack.key(), pack.value()});
  return store;
}

// Writes a store file's compressed blocks and gives its element of the version list.
QString writeBlocks(OutputFolder& out, const File& file, const QString& digest) {
  QString blocks;
  qint64 compressedSize = 0;
  // A file of 2.5 MiB gives blocks 0, 1 and 2, the last one half full; an empty file gives an
  // element without blocks.
  for (qsizetype at = 0; at < file.bytes.size(); at += kBlockSize) {
    const QString url = "blocks/" + digest + '_' + QString::number(at / kBlockSize) + ".block";
    // The name holds the digest of the whole file, so a block left by an earlier run is taken as
    // it is and not compressed again. `keep` also claims it, which saves it from the sweep.
    if (out.keep("server/" + url) == 0) out.write("server/" + url, deflate(file.bytes.mid(at, kBlockSize), 1));
    // Asked again because a block just written had no size before.
    compressedSize += out.keep("server/" + url);
    blocks += "    <Block url=\"" + url + "\"/>\n";
  }
  return QString("  <File url=\"%1\" md=\"%2\" size=\"%3\" compressSize=\"%4\">\n%5  </File>\n")
      .arg(file.path, digest, QString::number(file.bytes.size()), QString::number(compressedSize), blocks);
}

void writeStore(OutputFolder& out, const Files& store, Problems& problems) {
  // Each task fills only its own slot, so no lock is needed and the list below follows the store's
  // order, whichever task ends first.
  std::vector<QString> digests(store.size());
  std::vector<QString> elements(store.size());
  inParallel(store.size(), problems, [&](size_t i) {
    digests[i] = QCryptographicHash::hash(store[i].bytes, QCryptographicHash::Md5).toHex();
    elements[i] = writeBlocks(out, store[i], digests[i]);
    out.write("installed/assets/" + store[i].path, store[i].bytes);
  });
  QString list = "<Files>\n";
  QJsonObject recorded;
  for (size_t i = 0; i < store.size(); ++i) {
    list += elements[i];
    recorded[store[i].path] = digests[i];
  }
  list += "</Files>\n";
  // One list under several names, `3.1.0_0_files.xml` to `3.1.0_2_files.xml`.
  for (int device = 0; device < kDeviceTypes; ++device) {
    out.write("server/" + kClientVersion + '_' + QString::number(device) + "_files.xml", list.toUtf8());
  }
  out.write("installed/assets/config.data", jsonToAmf3(QJsonDocument(recorded).toJson(), "config.data"));
}

}  // namespace

void publish(const Sample& sample, const Files& art, const QString& folder, Problems& problems) {
  Files files = art;
  files.insert(files.end(), sample.files.begin(), sample.files.end());
  checkPaths(files, problems);
  if (!problems.messages().empty()) return;

  OutputFolder out(folder);
  // Assets match neither branch, as they leave only inside the packs.
  for (const File& file : files) {
    if (rootOf(file) == "loading") {
      // Drops the root: `loading/a/b.png` becomes `a/b.png` in each area's folder.
      writeToEveryArea(out, file.bytes, [&](const Area&) { return file.path.section('/', 1); });
    } else if (rootOf(file) != "assets") {
      out.write(file.path, file.bytes);
    }
  }
  writeToEveryArea(out, sample.texts.toXml(), [](const Area& area) { return "language/" + area.word + ".xml"; });

  Files store = packAssets(files);
  store.push_back({"data.sqlite", sample.tables.toDatabase()});
  writeStore(out, store, problems);
  for (const char* tree : {"package", "server", "installed"}) out.sweep(tree);
}

}  // namespace content

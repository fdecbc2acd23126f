// velmora-content: builds the sample content in the real asset formats. See docs/sample-content.md.
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <cstdio>

#include "output/ContactSheet.h"
#include "output/OutputFolder.h"
#include "output/Publisher.h"
#include "output/Studio.h"
#include "paint/Fonts.h"
#include "paint/Kinds.h"

using namespace content;

namespace {

// Changes whenever a file of the sample folder or this program does.
QByteArray inputStamp(const QString& sampleFolder) {
  QStringList paths{QCoreApplication::applicationFilePath()};
  for (QDirIterator files(sampleFolder, QDir::Files, QDirIterator::Subdirectories); files.hasNext();)
    paths << files.next();
  // A folder is listed in no fixed order, and the stamp must not depend on it.
  paths.sort();
  QString stamp;
  for (const QString& path : paths) {
    const QFileInfo file(path);
    // Sizes and times stand for the contents, which are not read. The path is added last, outside
    // `arg`, so a percent sign in it is left alone.
    stamp += QString("%1 %2 ").arg(file.size()).arg(file.lastModified().toMSecsSinceEpoch()) + path + '\n';
  }
  return stamp.toUtf8();
}

void build(const QString& sampleFolder, const QDir& output, Problems& problems) {
  // Taken before the sample is read, so a file changed during the build makes the next run build
  // again.
  const QByteArray stamp = inputStamp(sampleFolder);
  const QString stampFile = output.absoluteFilePath("inputs.stamp");
  if (QFile::exists(stampFile) && readFile(stampFile) == stamp) return;
  // Removed before any work, so a build that breaks off is not taken for a finished one.
  QFile::remove(stampFile);
  requireFonts();
  const Sample sample = readSample(sampleFolder, problems);
  const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + "/velmora/art";
  publish(sample, makeArt(sample.art, cache, problems), output.absolutePath(), problems);
  // With problems no stamp is left, and the next run tries again even if nothing has changed.
  if (problems.messages().empty()) replaceFile(stampFile, stamp);
}

void preview(const QString& sampleFolder, const QString& file, const QString& filter, Problems& problems) {
  requireFonts();
  const QImage sheet = drawContactSheet(readSample(sampleFolder, problems).art, filter);
  if (!sheet.save(file)) throw ContentError(file, "cannot be written");
}

// One line for each icon, bare symbol or medal whose path holds `filter`: its path and the symbol it carries, or "?"
// where the painter picks one by chance.
void listMarks(const QString& sampleFolder, const QString& filter, Problems& problems) {
  static const QStringList kMarked{"icon", "symbol", "medal"};
  // A named `std::function`, because the lambda calls itself for the children. These are listed
  // before their parent, with paths such as "panel/button/icon".
  const std::function<void(const Art&, const QString&)> list = [&](const Art& art, const QString& parent) {
    const QString path = parent.isEmpty() ? art.name : parent + '/' + art.name;
    for (const Art& child : art.children) list(child, path);
    if (art.role != Art::Role::Picture || !kMarked.contains(art.kind) || !path.contains(filter)) return;
    const QString mark = chosenSymbol(art);
    std::printf("%s %s\n", qPrintable(path), mark.isEmpty() ? "?" : mark.toUtf8().constData());
  };
  for (const Art& art : readSample(sampleFolder, problems).art) list(art, {});
}

}  // namespace

int main(int argc, char** argv) {
  // Must be set before the application is made, since its constructor loads the platform plugin.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QLoggingCategory::setFilterRules("default.warning=false");  // A build needs no desktop; do not warn of its lack.
  const QGuiApplication application(argc, argv);
  const QStringList arguments = QGuiApplication::arguments().mid(1);
  // `value` gives an empty string past the end, so short argument lists need no check here.
  const bool previews = arguments.value(1) == "--preview";
  const bool marks = arguments.value(1) == "--marks";
  // A preview needs its file name and may have a filter; `--marks` takes at most a filter; a build
  // takes exactly two folders.
  if (previews ? arguments.size() < 3 : marks ? arguments.size() > 3 : arguments.size() != 2) {
    std::fputs(
        "usage: velmora-content SAMPLE OUTPUT\n       velmora-content SAMPLE --preview FILE.png [TEXT]\n"
        "       velmora-content SAMPLE --marks [TEXT]\n",
        stderr);
    return 2;
  }

  Problems problems;
  problems.attempt([&] {
    if (previews)
      preview(arguments[0], arguments[2], arguments.value(3), problems);
    else if (marks)
      listMarks(arguments[0], arguments.value(2), problems);
    else
      build(arguments[0], QDir(arguments[1]), problems);
  });
  for (const std::string& message : problems.messages()) std::fprintf(stderr, "%s\n", message.c_str());
  // 1 when any problem was gathered, against 2 for wrong usage.
  return problems.messages().empty() ? 0 : 1;
}

// velmora-content: builds the sample content in the real asset formats. See docs/sample-content.md.
#include <QDir>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <cstdio>

#include "output/ContactSheet.h"
#include "output/Publisher.h"
#include "output/Studio.h"
#include "paint/Fonts.h"

using namespace content;

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QLoggingCategory::setFilterRules("default.warning=false");  // A build needs no desktop; do not warn of its lack.
  const QGuiApplication application(argc, argv);
  const QStringList arguments = QGuiApplication::arguments().mid(1);
  const bool preview = arguments.value(1) == "--preview";
  if (preview ? arguments.size() < 3 : arguments.size() != 2) {
    std::fputs("usage: velmora-content SAMPLE OUTPUT\n       velmora-content SAMPLE --preview FILE.png [TEXT]\n",
               stderr);
    return 2;
  }

  Problems problems;
  problems.attempt([&] {
    requireFonts();
    const Sample sample = readSample(arguments[0], problems);
    if (preview) {
      const QImage sheet = drawContactSheet(sample.art, arguments.value(3));
      if (!sheet.save(arguments[2])) throw ContentError(arguments[2], "cannot be written");
      return;
    }
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + "/velmora/art";
    publish(sample, makeArt(sample.art, cache, problems), QDir(arguments[1]).absolutePath(), problems);
  });
  for (const std::string& message : problems.messages()) std::fprintf(stderr, "%s\n", message.c_str());
  return problems.messages().empty() ? 0 : 1;
}

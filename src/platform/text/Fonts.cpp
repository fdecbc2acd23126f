#include "platform/text/Fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <algorithm>
#include <cmath>
#include <deque>
#include <map>

#include "platform/base/Ref.h"
#include "platform/io/MappedFile.h"
#include "platform/text/TextLayout.h"

namespace {

struct Registry {
  // Few desktop fonts cover Vietnamese, Chinese and Korean alike; where this one is missing, the system chooses.
  std::string defaultFamily = "LXGW WenKai";
  std::map<std::string, bool> known;
  std::deque<Bytes> files;  // The font database reads them in place; they are too large to copy.
  std::deque<MappedFile> mapped;
  std::vector<QFont> prepared;  // Each holds its size's face, so that it is not set up again.
};

}  // namespace

namespace {

// `kept` stays as long as the process.
std::optional<std::string> addKept(ByteView kept) {
  const QByteArray data =
      QByteArray::fromRawData(reinterpret_cast<const char*>(kept.data()), static_cast<qsizetype>(kept.size()));
  const QStringList families = QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFontFromData(data));
  if (families.isEmpty()) return std::nullopt;
  singleton<Registry>().known[families.first().toStdString()] = true;
  return families.first().toStdString();
}

}  // namespace

std::optional<std::string> Fonts::add(Bytes file) {
  return addKept(singleton<Registry>().files.emplace_back(std::move(file)));
}

std::optional<std::string> Fonts::add(MappedFile file, ByteView font) {
  const ByteView whole = file.bytes();
  const bool inside = font.data() >= whole.data() && font.data() + font.size() <= whole.data() + whole.size();
  if (font.empty() || !inside) return std::nullopt;
  singleton<Registry>().mapped.push_back(std::move(file));
  return addKept(font);
}

void Fonts::setDefault(const std::string& family) { singleton<Registry>().defaultFamily = family; }

void Fonts::prepare(const std::vector<TextFormat>& formats) {
  for (const TextFormat& format : formats) {
    const QFont font = fontFor(format);
    QFontMetricsF(font).height();
    singleton<Registry>().prepared.push_back(font);
  }
}

bool Fonts::has(const std::string& family) {
  const auto [entry, isNew] = singleton<Registry>().known.try_emplace(family);
  if (isNew) entry->second = QFontDatabase::hasFamily(QString::fromStdString(family));
  return entry->second;
}

QFont fontFor(const TextFormat& format) {
  const bool named = !format.font.empty() && Fonts::has(format.font);
  QFont font(QString::fromStdString(named ? format.font : singleton<Registry>().defaultFamily));
  font.setPixelSize(static_cast<int>(std::lround(std::clamp(format.size, 1.0, 512.0))));
  font.setBold(format.bold);
  font.setItalic(format.italic);
  font.setUnderline(format.underline);
  if (format.letterSpacing != 0) font.setLetterSpacing(QFont::AbsoluteSpacing, format.letterSpacing);
  // Unhinted, so that a layout measured once holds at every scale.
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setStyleStrategy(QFont::NoSubpixelAntialias);
  return font;
}

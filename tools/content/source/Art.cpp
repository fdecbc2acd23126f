/*
 * Looks up an entry's options with fallbacks, and derives its seed and asset key from its name.
 */
#include "source/Art.h"

#include <QRegularExpression>

namespace content {

QString Art::option(const QString& option, const QString& fallback) const {
  const QString value = options.value(option);
  return value.isEmpty() ? fallback : value;
}

double Art::number(const QString& option, double fallback) const {
  bool isNumber = false;
  const double value = options.value(option).toDouble(&isNumber);
  return isNumber ? value : fallback;
}

QPointF Art::point(const QString& option, QPointF fallback) const {
  const QStringList parts = options.value(option).split(',');
  return parts.size() == 2 ? QPointF(parts[0].toDouble(), parts[1].toDouble()) : fallback;
}

QString Art::baseName() const { return name.section('/', -1, -1, QString::SectionSkipEmpty).section('.', 0, 0); }

quint32 Art::seed() const {
  // A short number inside a name does not count: `hero12` goes on to the hash, while `hero012`
  // gives 12 and a bare `7` gives 7.
  static const QRegularExpression kDigits(R"(\d{3,}|^\d+$)");
  const QString text = option("seed", baseName());
  if (const auto digits = kDigits.match(text); digits.hasMatch()) return quint32(digits.captured().toULongLong());
  quint32 hash = 2166136261u;
  // Hashing the key and not the base name tells `a/x.png` from `b/x.png`, yet gives `a/x.jpg` the
  // same seed as `a/x.png`.
  for (const QChar character : option("seed", assetKey(name))) hash = (hash ^ character.unicode()) * 16777619u;
  return hash;
}

QString assetKey(const QString& path) {
  const QString ending = path.right(4).toLower();
  return ending == ".png" || ending == ".jpg" || ending == ".swf" ? path.chopped(4) : path;
}

}  // namespace content

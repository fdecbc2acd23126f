// One entry of an art list, with its braces expanded.
#pragma once

#include <QMap>
#include <QPointF>
#include <QSize>
#include <QString>
#include <vector>

namespace content {

struct Art {
  enum class Role { Picture, Sheet, Movie, Clip, Symbol, Text, Label };

  Role role = Role::Picture;
  QString where;
  QString name;  // The full path at the top level, else the name of a region or child.
  QSize size;
  QString kind;
  QString caption;
  QMap<QString, QString> options;  // An option without a value holds "1".
  std::vector<Art> children;
  bool fromTable = false;

  bool has(const QString& option) const { return options.contains(option); }
  QString option(const QString& option, const QString& fallback = {}) const;
  double number(const QString& option, double fallback) const;
  QPointF point(const QString& option, QPointF fallback = {}) const;
  int frames() const { return std::max(1, int(number("frames", 1))); }

  // The last element of the name, without its ending.
  QString baseName() const;
  // The `seed` option, else the number in the name, else a hash of the name.
  quint32 seed() const;
};

// The path without a picture or movie ending, as the asset store keys it.
QString assetKey(const QString& path);

}  // namespace content

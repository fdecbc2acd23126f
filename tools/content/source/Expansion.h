// Braces, `$` references and arithmetic: what lets one sample line stand for many.
#pragma once

#include <QMap>
#include <QStringList>
#include <vector>

namespace content {

class Tables;

struct Expansion {
  QString text;
  QMap<QString, QString> variables;  // "1", "2", ... and, for a table range, the row's columns.
  int firstIndex = 0;                // Position within the first braces.
  bool fromTable = false;

  // Replaces the known `$name` and `$1` references in `pattern`.
  QString fill(const QString& pattern) const;
};

// Table ranges are an error without `tables`.
std::vector<Expansion> expandBraces(const QString& pattern, const QString& where, const Tables* tables = nullptr);

qint64 evaluate(const QString& expression, const QString& where);

}  // namespace content

// The static tables as the sample's tables/*.txt describe them.
#pragma once

#include <QHash>
#include <QMap>
#include <QSet>
#include <QStringList>

#include "source/SourceLine.h"

namespace content {

using Row = QMap<QString, QString>;

class Tables {
 public:
  void read(const std::vector<SourceLine>& lines, Problems& problems);

  bool has(const QString& table) const;
  // With the defaults filled in.
  std::vector<Row> rows(const QString& table) const;
  // The bytes of a database file that holds every table.
  QByteArray toDatabase() const;

 private:
  struct Table {
    QStringList columns;
    QSet<QString> textColumns;
    Row defaults;
    std::vector<Row> rows;
    QStringList key;               // As the latest `key` line gave it.
    QString firstColumn;           // The first of the first header line: the key unless a `key` line says otherwise.
    QHash<QString, QString> keys;  // Key of a row to where it was defined.

    QString addColumn(const QString& declaration);
    // What the client looks rows up by, and so what the database indexes.
    QStringList keyColumns() const;
  };
  struct Block {
    Table* table = nullptr;
    QStringList columns;
    Row defaults;
  };

  void readLine(const SourceLine& line, Block& block);
  static void readDefaults(const SourceLine& line, Block& block);
  static void readRows(const SourceLine& line, const Block& block);

  QMap<QString, Table> tables_;
};

}  // namespace content

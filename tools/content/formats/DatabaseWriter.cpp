/*
 * Fills an SQLite database in memory through SQL text and hands it out as the bytes of a database
 * file. `addTable` settles each column's type from its cells, then creates the table and its index
 * and inserts the rows. A statement that fails throws a `ContentError` with the start of its text.
 */
#include "formats/DatabaseWriter.h"

#include <sqlite3.h>

#include <QRegularExpression>

#include "source/SourceLine.h"

namespace content {
namespace {

// Empty cells have no say, but a column with rows and nothing but empty cells is text; without
// rows it is numeric. "-3" and "0.5" are numbers, while "007" is not and keeps its zeros as text.
bool isNumeric(const QString& column, const std::vector<QMap<QString, QString>>& rows) {
  static const QRegularExpression kNumber(R"(^-?(0|[1-9]\d*)(\.\d+)?$)");
  bool any = rows.empty();
  for (const auto& row : rows) {
    const QString cell = row.value(column);
    if (cell.isEmpty()) continue;
    if (!kNumber.match(cell).hasMatch()) return false;
    any = true;
  }
  return any;
}

// Doubles the quotes inside, so that `it's` becomes `'it''s'`.
QString quoted(QString text, QChar quote) { return quote + text.replace(quote, QString(2, quote)) + quote; }

}  // namespace

DatabaseWriter::DatabaseWriter() {
  sqlite3* database = nullptr;
  sqlite3_open(":memory:", &database);
  database_.reset(database, sqlite3_close);
}

void DatabaseWriter::run(const QString& statement) {
  if (sqlite3_exec(database_.get(), statement.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK) {
    throw ContentError("data.sqlite", sqlite3_errmsg(database_.get()) + (" in " + statement.left(80)));
  }
}

// `keyColumns` must name at least one column, as SQL has no index without one.
void DatabaseWriter::addTable(const QString& name, const QStringList& columns, const QStringList& keyColumns,
                              const QSet<QString>& textColumns, const std::vector<QMap<QString, QString>>& rows) {
  const QString table = quoted(name, '"');
  QStringList declarations;
  QSet<QString> numeric;
  for (const QString& column : columns) {
    if (!textColumns.contains(column) && isNumeric(column, rows)) numeric.insert(column);
    declarations << quoted(column, '"') + (numeric.contains(column) ? " NUMERIC" : " TEXT");
  }
  run("CREATE TABLE " + table + " (" + declarations.join(',') + ")");
  QStringList keys;
  for (const QString& column : keyColumns) keys << quoted(column, '"');
  run("CREATE INDEX " + quoted(name + "_key", '"') + " ON " + table + " (" + keys.join(',') + ")");
  for (const auto& row : rows) {
    QStringList values;
    for (const QString& column : columns) {
      const QString cell = row.value(column);
      // A cell missing from the row counts as empty. Numbers are quoted too; the column's NUMERIC
      // affinity turns them back into numbers.
      values << (cell.isEmpty() && numeric.contains(column) ? "0" : quoted(cell, '\''));
    }
    run("INSERT INTO " + table + " VALUES (" + values.join(',') + ")");
  }
}

QByteArray DatabaseWriter::bytes() const {
  sqlite3_int64 size = 0;
  // SQLite allocates this copy, so its own function frees it. A null result gives an empty array.
  const std::unique_ptr<unsigned char, void (*)(void*)> data(sqlite3_serialize(database_.get(), "main", &size, 0),
                                                             sqlite3_free);
  return {reinterpret_cast<const char*>(data.get()), data ? qsizetype(size) : 0};
}

}  // namespace content

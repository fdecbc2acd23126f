// Builds a database file in memory from rows of text cells.
#pragma once

#include <QMap>
#include <QSet>
#include <QStringList>
#include <memory>
#include <vector>

struct sqlite3;

namespace content {

class DatabaseWriter {
 public:
  DatabaseWriter();

  // A column outside `textColumns` is numeric when all its cells are. The table is indexed on `keyColumns`, in order.
  void addTable(const QString& name, const QStringList& columns, const QStringList& keyColumns,
                const QSet<QString>& textColumns, const std::vector<QMap<QString, QString>>& rows);
  QByteArray bytes() const;

 private:
  void run(const QString& statement);

  std::shared_ptr<sqlite3> database_;
};

}  // namespace content

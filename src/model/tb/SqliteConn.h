// The one connection to the static-table file.
#pragma once

#include <optional>
#include <string>

#include "platform/data/Database.h"

class SqliteConn {
 public:
  static SqliteConn& me();

  // Read-only. After a failure the connection stays closed.
  Result<bool> open(const std::string& file);
  bool isConnected() const { return database_.has_value(); }
  void close() { database_.reset(); }

  Result<Value::List> sql(std::string_view statement, const Value::List& parameters = {},
                          std::size_t most = Database::kAllRows) const;
  // What to bind in place of `text` against that column; the text itself while the connection is closed.
  Value keyFor(std::string_view table, std::string_view column, std::string text) const;

 private:
  std::optional<Database> database_;
};

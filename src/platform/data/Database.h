// A read-only SQLite file.
//
// The connection holds its shared lock from the first read until it is closed, so that a read costs no locking calls
// and no check whether another process has written the file. Nothing may write such a file in place while it is open:
// new content comes as a new file put in its place, which a connection opened afterwards reads.
#pragma once

#include <limits>

#include "platform/data/Result.h"
#include "platform/data/Value.h"

class Database {
 public:
  static Result<Database> open(const std::string& path);

  static constexpr std::size_t kAllRows = std::numeric_limits<std::size_t>::max();

  // One object to a row, keyed by column, up to `most` rows: the statement runs no further than that. Each "?" takes
  // the next parameter; values never go into the text. A statement is prepared once and kept for as long as the file
  // is open.
  Result<Value::List> query(std::string_view sql, const Value::List& parameters = {},
                            std::size_t most = kAllRows) const;

  // What to compare with `column` of `table` in place of `text`, finding the same rows: a whole number when the
  // column compares as a number, which spares converting the text at each row. Otherwise the text.
  Value keyFor(std::string_view table, std::string_view column, std::string text) const;

  // A table or column name, quoted so that it can go into a statement.
  static std::string quoteName(std::string_view name);

 private:
  struct Connection;

  explicit Database(std::shared_ptr<Connection> connection) : connection_(std::move(connection)) {}

  std::shared_ptr<Connection> connection_;
};

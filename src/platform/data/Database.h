// A read-only SQLite file.
#pragma once

#include "platform/data/Result.h"
#include "platform/data/Value.h"

struct sqlite3;

class Database {
 public:
  static Result<Database> open(const std::string& path);

  // One object to a row, keyed by column. Each "?" takes the next parameter; values never go into the text.
  Result<Value::List> query(std::string_view sql, const Value::List& parameters = {}) const;

  // A table or column name, quoted so that it can go into a statement.
  static std::string quoteName(std::string_view name);

 private:
  explicit Database(std::shared_ptr<sqlite3> connection) : connection_(std::move(connection)) {}

  std::shared_ptr<sqlite3> connection_;
};

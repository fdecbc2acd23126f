// A read-only SQLite file.
#pragma once

#include "platform/data/Result.h"
#include "platform/data/Value.h"

class Database {
 public:
  static Result<Database> open(const std::string& path);

  // One object to a row, keyed by column. Each "?" takes the next parameter; values never go into the text.
  // A statement is prepared once and kept for as long as the file is open.
  Result<Value::List> query(std::string_view sql, const Value::List& parameters = {}) const;

  // A table or column name, quoted so that it can go into a statement.
  static std::string quoteName(std::string_view name);

 private:
  struct Connection;

  explicit Database(std::shared_ptr<Connection> connection) : connection_(std::move(connection)) {}

  std::shared_ptr<Connection> connection_;
};

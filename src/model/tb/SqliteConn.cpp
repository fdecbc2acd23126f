/*
 * Holds at most one open database for the whole process; opening fills the slot, closing empties
 * it, and a query looks there first.
 */
#include "model/tb/SqliteConn.h"

SqliteConn& SqliteConn::me() {
  static SqliteConn connection;
  return connection;
}

Result<bool> SqliteConn::open(const std::string& file) {
  close();
  auto opened = Database::open(file);
  if (!opened) return Failure{opened.error()};
  database_ = *std::move(opened);
  return true;
}

Result<Value::List> SqliteConn::sql(std::string_view statement, const Value::List& parameters, std::size_t most) const {
  // A closed connection is a failure, not an empty list, so the caller can tell it from a query
  // without rows.
  if (!database_) return Failure{"the database is not open"};
  return database_->query(statement, parameters, most);
}

Value SqliteConn::keyFor(std::string_view table, std::string_view column, std::string text) const {
  return database_ ? database_->keyFor(table, column, std::move(text)) : Value(std::move(text));
}

#include "platform/data/Database.h"

#include <sqlite3.h>

#include <map>

#include "platform/data/Strings.h"

namespace {

int bindParameter(sqlite3_stmt* statement, int index, const Value& value) {
  if (value.isNull()) return sqlite3_bind_null(statement, index);
  if (value.isNumber() || value.isBool()) {
    // A whole number goes in as an integer, or it would not match "12" in a text column.
    const bool whole = static_cast<double>(value.toInt64()) == value.toNumber();
    return whole ? sqlite3_bind_int64(statement, index, value.toInt64())
                 : sqlite3_bind_double(statement, index, value.toNumber());
  }
  const std::string content = value.toString();
  if (value.isBytes()) return sqlite3_bind_blob64(statement, index, content.data(), content.size(), SQLITE_TRANSIENT);
  return sqlite3_bind_text64(statement, index, content.data(), content.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

Value readColumn(sqlite3_stmt* statement, int column) {
  const int type = sqlite3_column_type(statement, column);
  if (type == SQLITE_NULL) return nullptr;
  if (type == SQLITE_INTEGER || type == SQLITE_FLOAT) return sqlite3_column_double(statement, column);
  const void* data =
      type == SQLITE_TEXT ? sqlite3_column_text(statement, column) : sqlite3_column_blob(statement, column);
  const ByteView content(static_cast<const std::uint8_t*>(data),
                         static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
  return type == SQLITE_TEXT ? Value(asText(content)) : Value(toBytes(content));
}

}  // namespace

struct Database::Connection {
  ~Connection() {
    for (const auto& [sql, statement] : statements) sqlite3_finalize(statement);
    sqlite3_close(handle);
  }

  // Null for a faulty statement.
  sqlite3_stmt* prepared(std::string_view sql) {
    if (const auto known = statements.find(sql); known != statements.end()) return known->second;
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(handle, sql.data(), static_cast<int>(sql.size()), &statement, nullptr);
    if (statement) statements.emplace(sql, statement);
    return statement;
  }

  sqlite3* handle = nullptr;
  std::map<std::string, sqlite3_stmt*, std::less<>> statements;
};

Result<Database> Database::open(const std::string& path) {
  const auto connection = std::make_shared<Connection>();
  const int status =
      sqlite3_open_v2(path.c_str(), &connection->handle, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
  Database database(connection);
  if (status != SQLITE_OK) return Failure{concat(path, ": ", sqlite3_errstr(status))};
  // Opening reads nothing, so a file that is no database would only show at the first query.
  if (const auto check = database.query("PRAGMA schema_version"); !check) return Failure{path + ": " + check.error()};
  return database;
}

Result<Value::List> Database::query(std::string_view sql, const Value::List& parameters) const {
  sqlite3_stmt* const statement = connection_->prepared(sql);
  if (!statement) return Failure{sqlite3_errmsg(connection_->handle)};
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> resetAtEnd(statement, sqlite3_reset);
  int status = sqlite3_clear_bindings(statement);
  for (std::size_t i = 0; i < parameters.size() && status == SQLITE_OK; ++i) {
    status = bindParameter(statement, static_cast<int>(i + 1), parameters[i]);
  }
  if (status != SQLITE_OK) return Failure{sqlite3_errmsg(connection_->handle)};

  Value::List rows;
  while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
    Value& row = rows.emplace_back();
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
      row.set(sqlite3_column_name(statement, column), readColumn(statement, column));
    }
  }
  if (status != SQLITE_DONE) return Failure{sqlite3_errmsg(connection_->handle)};
  return rows;
}

// Back quotes, because an unknown name in double quotes would be taken for a text instead of being refused.
std::string Database::quoteName(std::string_view name) { return "`" + replaceAll(name, "`", "``") + "`"; }

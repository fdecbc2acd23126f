#include "platform/data/Database.h"

#include <sqlite3.h>

#include <charconv>
#include <map>
#include <utility>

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

Value readRow(sqlite3_stmt* statement, const Value& shape) {
  const int columns = sqlite3_column_count(statement);
  if (std::cmp_equal(shape.size(), columns)) {
    Value::List members;
    members.reserve(shape.size());
    for (int column = 0; column < columns; ++column) members.push_back(readColumn(statement, column));
    return Value::alike(shape, std::move(members));
  }
  Value row = Value::object();  // The later of two columns with one name wins.
  for (int column = 0; column < columns; ++column) {
    row.set(sqlite3_column_name(statement, column), readColumn(statement, column));
  }
  return row;
}

// SQLite's rules for the affinity of a declared type, in their order: INTEGER, TEXT, BLOB (or none), REAL, NUMERIC.
bool comparesAsNumber(std::string_view declaredType) {
  const std::string type = toUpper(declaredType);
  if (contains(type, "INT")) return true;
  if (contains(type, "CHAR") || contains(type, "CLOB") || contains(type, "TEXT")) return false;
  return !type.empty() && !contains(type, "BLOB");
}

// A text that such a column reads as exactly this whole number; a Value holds it without loss.
std::optional<std::int64_t> asWholeNumber(const std::string& text) {
  constexpr std::int64_t kExact = std::int64_t{1} << 53;
  std::int64_t number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size() || std::to_string(number) != text) return std::nullopt;
  if (number > kExact || number < -kExact) return std::nullopt;
  return number;
}

}  // namespace

struct Database::Connection {
  struct Statement {
    sqlite3_stmt* handle = nullptr;
    Value shape;  // Keyed by the result's columns, which its rows share; empty where two columns have one name.
  };

  ~Connection() {
    for (const auto& [sql, statement] : statements) sqlite3_finalize(statement.handle);
    sqlite3_close(handle);
  }

  // Null for a faulty statement.
  const Statement* prepared(std::string_view sql) {
    if (const auto known = statements.find(sql); known != statements.end()) return &known->second;
    Statement statement;
    sqlite3_prepare_v2(handle, sql.data(), static_cast<int>(sql.size()), &statement.handle, nullptr);
    if (!statement.handle) return nullptr;
    const int columns = sqlite3_column_count(statement.handle);
    for (int column = 0; column < columns; ++column) {
      statement.shape.set(sqlite3_column_name(statement.handle, column), nullptr);
    }
    if (std::cmp_not_equal(statement.shape.size(), columns)) statement.shape = Value();
    return &statements.emplace(sql, std::move(statement)).first->second;
  }

  sqlite3* handle = nullptr;
  std::map<std::string, Statement, std::less<>> statements;
  std::map<std::string, bool, std::less<>> numericColumns;  // By table, a zero byte and column.
};

Result<Database> Database::open(const std::string& path) {
  const auto connection = std::make_shared<Connection>();
  const int status =
      sqlite3_open_v2(path.c_str(), &connection->handle, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
  Database database(connection);
  if (status != SQLITE_OK) return Failure{concat(path, ": ", sqlite3_errstr(status))};
  // A connection that only reads takes no more than the shared lock, and keeps it.
  if (const auto held = database.query("PRAGMA locking_mode = EXCLUSIVE"); !held) {
    return Failure{path + ": " + held.error()};
  }
  // Opening reads nothing, so a file that is no database would only show at the first query.
  if (const auto check = database.query("PRAGMA schema_version"); !check) return Failure{path + ": " + check.error()};
  return database;
}

Result<Value::List> Database::query(std::string_view sql, const Value::List& parameters, std::size_t most) const {
  const Connection::Statement* const prepared = connection_->prepared(sql);
  if (!prepared) return Failure{sqlite3_errmsg(connection_->handle)};
  sqlite3_stmt* const statement = prepared->handle;
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> resetAtEnd(statement, sqlite3_reset);
  int status = sqlite3_clear_bindings(statement);
  for (std::size_t i = 0; i < parameters.size() && status == SQLITE_OK; ++i) {
    status = bindParameter(statement, static_cast<int>(i + 1), parameters[i]);
  }
  if (status != SQLITE_OK) return Failure{sqlite3_errmsg(connection_->handle)};

  Value::List rows;
  while (rows.size() < most && (status = sqlite3_step(statement)) == SQLITE_ROW) {
    rows.push_back(readRow(statement, prepared->shape));
  }
  if (rows.size() < most && status != SQLITE_DONE) return Failure{sqlite3_errmsg(connection_->handle)};
  return rows;
}

Value Database::keyFor(std::string_view table, std::string_view column, std::string text) const {
  const std::string name = concat(table, std::string_view("\0", 1), column);
  auto known = connection_->numericColumns.find(name);
  if (known == connection_->numericColumns.end()) {
    const auto declared = query("SELECT type FROM pragma_table_info(?) WHERE name = ? COLLATE NOCASE",
                                {std::string(table), std::string(column)});
    const bool numeric = declared && !declared->empty() && comparesAsNumber(declared->front()["type"].toString());
    known = connection_->numericColumns.emplace(name, numeric).first;
  }
  if (known->second) {
    if (const auto number = asWholeNumber(text)) return *number;
  }
  return text;
}

// Back quotes, because an unknown name in double quotes would be taken for a text instead of being refused.
std::string Database::quoteName(std::string_view name) { return "`" + replaceAll(name, "`", "``") + "`"; }

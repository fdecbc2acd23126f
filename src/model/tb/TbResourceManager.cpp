/*
 * Answers reads of the static tables through the shared SqliteConn, opening the file when a read
 * finds it closed. Whole-table, filtered and single-row reads all end in rows(), which turns a
 * failed query into an empty list after passing its reason to fail(). Serialised objects take a
 * separate path: they come from assets and stay in memory.
 */
#include "model/tb/TbResourceManager.h"

#include <map>
#include <utility>

#include "core/ConfigManager.h"
#include "core/assets/AssetReader.h"
#include "core/assets/CAssetsFileBtye.h"
#include "core/rtools/AssetFiles.h"
#include "model/tb/SqliteConn.h"
#include "platform/base/Log.h"
#include "platform/data/Amf3.h"
#include "platform/data/Strings.h"
#include "platform/io/Folders.h"

namespace TbResourceManager {

Port<void(const std::string&)> reportFailure;

namespace {

void fail(const std::string& reason) {
  static bool reported = false;
  Log::line(concat("static tables: ", reason));
  // The log gets each failure, the player only the first. The flag is set before the call, so a
  // failure during the report cannot report again.
  if (!std::exchange(reported, true)) reportFailure(reason);
}

std::string databaseFile() {
  // An active asset store decides where the file lies; only without one is the path built from the
  // package folder and the language area.
  if (const auto* store = CAssetsFileBtye::active()) return store->getFile("data.sqlite");
  return concat(Folders::package(), "/", RTools::replaceURL("assets/data.sqlite", ConfigManager::areaLan));
}

std::string selectAll(const Table& table) { return concat("SELECT * FROM ", Database::quoteName(table.name)); }

// Takes the list by value so that the row can be moved out; no rows give an undefined value.
Value first(Value::List rows) { return rows.empty() ? Value() : std::move(rows.front()); }

Value::List rows(std::string_view statement, const Value::List& parameters, std::size_t most) {
  if (!openDB()) return {};
  auto answer = SqliteConn::me().sql(statement, parameters, most);
  if (answer) return *std::move(answer);
  fail(answer.error());
  return {};
}

Value::List rowsWhere(const Table& table, std::string_view column, const Value& value, std::size_t most) {
  // Opens the file before keyFor is asked, because a closed connection would hand back the plain
  // text without regard to the column. The check inside rows() would come too late for that.
  if (!openDB()) return {};
  // Bound as text, the value takes the column's type: 5 and "5" find the same rows. In a numeric column a whole
  // number finds them as its text would, without that text being converted at each row it is compared with.
  const Value key = SqliteConn::me().keyFor(table.name, column, value.toString());
  // Names cannot be bound as parameters, so they are quoted into the statement; the value itself
  // goes in through "?".
  return rows(concat(selectAll(table), " WHERE ", Database::quoteName(column), " = ?"), {key}, most);
}

}  // namespace

bool openDB() {
  SqliteConn& connection = SqliteConn::me();
  if (connection.isConnected()) return true;
  const auto opened = connection.open(databaseFile());
  if (!opened) fail(opened.error());
  return opened.ok();
}

void timeDelTb() { SqliteConn::me().close(); }

Value::List getSQL(std::string_view statement, const Value::List& parameters) {
  return rows(statement, parameters, Database::kAllRows);
}

Value::List getDictionary(const Table& table) { return getSQL(selectAll(table)); }

Value::List getRowsWhere(const Table& table, std::string_view column, const Value& value) {
  return rowsWhere(table, column, value, Database::kAllRows);
}

// The statement runs no further than the row that it gives.
Value getFirstRow(std::string_view statement, const Value::List& parameters) {
  return first(rows(statement, parameters, 1));
}

// Asks for at most one row, so if several share the key the rest are never fetched.
Value getRow(const Table& table, const Value& key) { return first(rowsWhere(table, table.keyColumn, key, 1)); }

Value getObject(const std::string& name) {
  static std::map<std::string, Value> objects;
  // A known object is returned without touching the assets; timeDelTb does not clear this map.
  if (const auto known = objects.find(name); known != objects.end()) return known->second;
  const auto object = Amf3::decode(AssetReader::readNow(name + "2", AssetReader::kLocalized).value_or(Bytes()));
  // A failed decode is not remembered, so the next call for that name reads the asset again.
  if (!object) return {};
  return objects[name] = *object;
}

}  // namespace TbResourceManager

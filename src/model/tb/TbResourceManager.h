// The one road to the static tables in "data.sqlite". Reads are synchronous and open the file when they need to.
//
//   if (auto skill = getTb<SkillTb>(id)) ...
//   auto traits = queryTb<BuffTb>("SELECT * FROM t_system_buff WHERE is_teji = ?", {1});
//
// Every read makes new records, which the caller owns and may change. A read that fails gives nothing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/tb/Tables.h"
#include "platform/base/Port.h"
#include "platform/base/Ref.h"
#include "platform/data/Value.h"

namespace TbResourceManager {

// Tells the player, once a run, that the tables cannot be read.
extern Port<void(const std::string& reason)> reportFailure;

// Plain rows. Each "?" takes the next parameter; only table and column names belong in the statement.
Value::List getSQL(std::string_view statement, const Value::List& parameters = {});
Value::List getDictionary(const Table& table);
Value::List getRowsWhere(const Table& table, std::string_view column, const Value& value);
// The first row of the result, or undefined.
Value getFirstRow(std::string_view statement, const Value::List& parameters = {});
Value getRow(const Table& table, const Value& key);

template <class Record>
Ref<Record> toRecord(const Value& row) {
  return row.isNull() ? Ref<Record>() : make<Record>(row);
}

// One record to a member of a list of rows or of server objects.
template <class Record, class Rows>
std::vector<Ref<Record>> toRecords(const Rows& rows) {
  std::vector<Ref<Record>> records;
  for (const Value& row : rows) records.push_back(make<Record>(row));
  return records;
}

// The record with that key, or none.
template <class Record>
Ref<Record> getTb(const Value& key) {
  return toRecord<Record>(getRow(Record::kTable, key));
}

template <class Record>
std::vector<Ref<Record>> getAllTb() {
  return toRecords<Record>(getDictionary(Record::kTable));
}

// The records whose "type" column equals `type`, in row order.
template <class Record>
std::vector<Ref<Record>> getTbS(const Value& type) {
  return toRecords<Record>(getRowsWhere(Record::kTable, "type", type));
}

template <class Record>
std::vector<Ref<Record>> queryTb(std::string_view statement, const Value::List& parameters = {}) {
  return toRecords<Record>(getSQL(statement, parameters));
}

template <class Record>
Ref<Record> queryFirstTb(std::string_view statement, const Value::List& parameters = {}) {
  return toRecord<Record>(getFirstRow(statement, parameters));
}

// The serialised object in the asset `name` + "2", read once; undefined when it is missing.
Value getObject(const std::string& name);

// Opens the file unless it is open; false when that fails.
bool openDB();
// Closes the file; the next read finds and opens it anew.
void timeDelTb();

}  // namespace TbResourceManager

using TbResourceManager::getAllTb;
using TbResourceManager::getTb;
using TbResourceManager::queryFirstTb;
using TbResourceManager::queryTb;
using TbResourceManager::toRecords;

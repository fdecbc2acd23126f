/*
 * Reads rewards from values with the keys `type`, `id` and `num`, and writes a single one back the
 * same way.
 */
#include "model/drop/DropRecord.h"

#include "platform/data/Value.h"

DropRecord::DropRecord(const Value& record)
    : type(record["type"].toString()), id(record["id"].toInt()), num(record["num"].toInt64()) {}

Value DropRecord::toValue() const { return Value::object({{"type", type}, {"id", id}, {"num", num}}); }

DropList::DropList(const Value& records) : vector(records.begin(), records.end()) {}

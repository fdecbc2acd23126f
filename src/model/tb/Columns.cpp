/*
 * Copies a row into a record's fields, each converted by its own type. A Column only points at its
 * field, so the record must outlive the list.
 */
#include "model/tb/Columns.h"

void Column::convert(const Value& value, int& field) { field = value.toInt(); }
void Column::convert(const Value& value, double& field) { field = value.toNumber(); }
void Column::convert(const Value& value, std::string& field) { field = value.toString(); }
void Column::convert(const Value& value, ReplacedText& field) { field.assign(value.toString()); }
void Column::convert(const Value& value, Value& field) { field = value; }

// A flag often arrives as text, and "0" must not switch it on.
void Column::convert(const Value& value, bool& field) { field = value.toNumber(value.toBool()) != 0; }

void copyColumns(const Value& row, CopyRule rule, std::initializer_list<Column> columns) {
  if (row.isNull()) return;
  for (const Column& column : columns) {
    const Value& value = row[column.name()];
    // With a field at 5 and a column holding 0, Direct and Present write 0 while Truthy keeps 5; a
    // missing column resets the field only under Direct.
    if (rule == CopyRule::Present && value.isUndefined()) continue;
    if (rule == CopyRule::Truthy && !value.toBool()) continue;
    column.store(value);
  }
}

// What a table record is written with: its list of columns and the rules that copy a row into its fields.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "model/tb/ReplacedText.h"
#include "model/tb/Tables.h"
#include "platform/base/Ref.h"
#include "platform/data/Value.h"

// The rules differ in what becomes of a field's earlier value.
enum class CopyRule {
  Direct,               // Every field is written; a missing column gives 0 or the empty text.
  Present,              // Only the columns that the row has, null ones included.
  SameNamed = Present,  // Every column of the row that names a field.
  Truthy,               // Only columns that hold a number other than 0 or a text that is not empty.
};

// Ties a column to the field that takes it.
class Column {
 public:
  template <class Field>
  Column(std::string_view name, Field& field)
      : name_(name),
        field_(&field),
        store_([](void* target, const Value& value) { convert(value, *static_cast<Field*>(target)); }) {}

  std::string_view name() const { return name_; }
  void store(const Value& value) const { store_(field_, value); }

 private:
  static void convert(const Value& value, int& field);
  static void convert(const Value& value, double& field);
  static void convert(const Value& value, bool& field);
  static void convert(const Value& value, std::string& field);
  static void convert(const Value& value, ReplacedText& field);
  static void convert(const Value& value, Value& field);

  std::string_view name_;
  void* field_;
  void (*store_)(void*, const Value&);
};

// `row` is a result row or an object of a server's answer. A null row changes nothing.
void copyColumns(const Value& row, CopyRule rule, std::initializer_list<Column> columns);

// The record of a list's cell, which may be missing: the cell is then an empty one.
#pragma once

#include <optional>

template <class R>
class RecordHolder {
 public:
  using Record = R;

  bool isNull() const { return !record_; }
  // Throws in an empty cell.
  const Record& data() const { return record_.value(); }
  Record& data() { return record_.value(); }

 protected:
  std::optional<Record> record_;
};

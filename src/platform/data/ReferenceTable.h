// The values that an AMF stream has sent so far and may name again by number.
#pragma once

#include "platform/data/DecodeBudget.h"
#include "platform/data/Value.h"

class ReferenceTable {
 public:
  explicit ReferenceTable(DecodeBudget& budget) : budget_(budget) {}

  // A value takes its number before its members do. Until `read` returns, that number gives null.
  template <class Read>
  Value add(Read read) {
    const std::size_t index = entries_.size();
    entries_.emplace_back();
    Value value;
    const DecodeBudget::Cost cost = budget_.nested([&] { value = read(); });
    entries_[index] = {value, cost};
    return value;
  }

  Value at(std::size_t index) {
    if (index >= entries_.size()) throw DecodeError("reference to a value that was never sent");
    budget_.charge(entries_[index].cost);
    return entries_[index].value;
  }

 private:
  struct Entry {
    Value value = nullptr;
    DecodeBudget::Cost cost;
  };

  DecodeBudget& budget_;
  std::vector<Entry> entries_;
};

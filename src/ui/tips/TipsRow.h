// A piece of a tip about one kind of record. It is built anew for each; any other data leaves it empty.
#pragma once

#include "ui/tips/TipsColumn.h"

template <class Record>
class TipsRow : public TipsColumn {
 public:
  using TipsColumn::TipsColumn;

  void update(const TipsRecord& data) final {
    clear();
    if (const Ref<Record> record = data.as<Record>()) fill(record);
  }

 private:
  virtual void fill(const Ref<Record>& record) = 0;
};

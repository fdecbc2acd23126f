// How the lists of the GPU layer take records of any class, and the class of the items that show them.
//
//   list_ = add<SPageMovePanel3D>(classOf<DiscipleCell>(), 3, 1, 200, 240, 600, 240);
//   list_->setData(toRecordList(disciples));      // In the cell: dataAs<InfoDiziNpc>()
#pragma once

#include <functional>
#include <vector>

#include "platform/base/Ref.h"

using AnyRecord = Ref<RefCounted>;
using RecordList = std::vector<AnyRecord>;

template <class Record>
RecordList toRecordList(const std::vector<Ref<Record>>& records) {
  return {records.begin(), records.end()};
}

template <class Item>
using ItemClass = std::function<Ref<Item>()>;

template <class Item, class... Args>
auto classOf(Args... args) {
  return [args...] { return make<Item>(args...); };
}

// The part of an item that holds its record.
class RecordHolder3D {
 public:
  virtual ~RecordHolder3D() = default;

  const AnyRecord& data() const { return record_; }
  template <class Record>
  Ref<Record> dataAs() const {
    return record_.as<Record>();
  }
  virtual void setData(AnyRecord record) { record_ = std::move(record); }

 private:
  AnyRecord record_;
};

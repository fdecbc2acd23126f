// A part of a tooltip box, which the box fills and empties.
#pragma once

#include "platform/base/Ref.h"
#include "platform/data/Value.h"

// What a tip is about: a shared record, or a loose value.
class TipsRecord {
 public:
  TipsRecord() = default;
  template <class T>
  TipsRecord(const Ref<T>& record) : record_(const_cast<RefCounted*>(record.counted())) {}
  TipsRecord(Value value) : value_(std::move(value)) {}

  // Empty when the record is no T.
  template <class T>
  Ref<T> as() const {
    return record_.as<T>();
  }
  const Value& value() const { return value_; }

 private:
  Ref<RefCounted> record_;
  Value value_;
};

class ITipsElements {
 public:
  virtual ~ITipsElements() = default;
  virtual void update(const TipsRecord& data) = 0;
  virtual void clear() = 0;
};

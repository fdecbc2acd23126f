// Show data that tells the hero roster manager to reopen the disciple screen when it closes.
#pragma once

#include "platform/data/Value.h"

struct InfoXiakeFromDizi {
  static Value toData() { return Value::object({}).setClassName(kClassName); }
  static bool is(const Value& showData) { return showData.className() == kClassName; }

 private:
  static constexpr char kClassName[] = "InfoXiakeFromDizi";
};

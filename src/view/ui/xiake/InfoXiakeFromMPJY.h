// Show data that tells the hero roster manager to refresh the sect-brotherhood scene when it closes.
#pragma once

#include "platform/data/Value.h"

struct InfoXiakeFromMPJY {
  static Value toData() { return Value::object({}).setClassName(kClassName); }
  static bool is(const Value& showData) { return showData.className() == kClassName; }

 private:
  static constexpr char kClassName[] = "InfoXiakeFromMPJY";
};

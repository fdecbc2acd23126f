// JSON text to and from a Value, keeping the order of keys.
#pragma once

#include "platform/data/Result.h"
#include "platform/data/Value.h"

namespace Json {

Result<Value> parse(std::string_view text);
// Also takes a byte-order mark, comments, trailing commas, single quotes, bare keys, raw control characters in
// strings, hexadecimal numbers, NaN, and anything after the value.
Result<Value> parseLenient(std::string_view text);

// With an indent above 0, one member to a line. Undefined members of an object are left out; bytes become base 64.
std::string stringify(const Value& value, int indent = 0);

}  // namespace Json

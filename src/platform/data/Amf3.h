// AMF3 values: the form of stored objects and of some pushes.
#pragma once

#include "platform/data/Result.h"
#include "platform/data/Value.h"

class ByteReader;

namespace Amf3 {

Bytes encode(const Value& value);

// The first value in the bytes. Vectors read as lists; dictionaries and arrays with named members as objects. A value
// that contains itself reads as null at that place.
Result<Value> decode(ByteView bytes);
// The next value, leaving the reader after it.
Result<Value> decode(ByteReader& reader);

}  // namespace Amf3

// AMF0 values, and the remoting envelope that carries calls and their answers.
#pragma once

#include "platform/data/Result.h"
#include "platform/data/Value.h"

namespace Amf0 {

Bytes encode(const Value& value);
// The first value in the bytes. A keyed array whose keys are 0, 1, 2, ... reads as a list, any other as an object.
Result<Value> decode(ByteView bytes);

struct Header {
  std::string name;
  bool mustUnderstand = false;
  Value value;
};

// A call has the method as its target, "/1" as its response and the list of arguments as its body; its answer has
// "/1/onResult" or "/1/onStatus" as the target.
struct Message {
  std::string target;
  std::string response;
  Value body;
};

struct Envelope {
  int version = 0;  // With 3, arguments and answers are written as AMF3.
  std::vector<Header> headers;
  std::vector<Message> messages;
};

inline constexpr std::string_view kContentType = "application/x-amf";

Bytes encodeEnvelope(const Envelope& envelope);
Result<Envelope> decodeEnvelope(ByteView bytes);

}  // namespace Amf0

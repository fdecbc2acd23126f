/*
 * Wraps the AMF3 reader and writer for whole buffers and for values inside a larger stream.
 */
#include "platform/data/Amf3.h"

#include "platform/data/Amf3Reader.h"
#include "platform/data/Amf3Writer.h"

Bytes Amf3::encode(const Value& value) {
  ByteWriter output;
  Amf3Writer(output).write(value);
  return output.take();
}

Result<Value> Amf3::decode(ByteView bytes) {
  ByteReader input(bytes);
  return decode(input);
}

Result<Value> Amf3::decode(ByteReader& reader) {
  return decodeOrFail([&] {
    ByteReader input(ByteReader(reader).rest());  // AMF is big-endian whatever surrounds it.
    DecodeBudget budget(input.remaining());
    Value value = Amf3Reader(input, budget).read();
    // Not reached when reading throws, so a failed decode leaves the caller's reader where it was.
    reader.skip(input.position());
    return value;
  });
}

/*
 * Checks that whatever AMF3 decodes encodes stably when read back.
 */
#include "platform/data/Amf3.h"

#include "fuzz/Fuzz.h"

void fuzz(ByteView input) {
  const auto decode = [](ByteView bytes) { return Amf3::decode(bytes); };
  requireRoundTrip(decode(input), Amf3::encode, decode);
}

/*
 * Runs both AMF0 decoders on the input and drops their results.
 */
#include "platform/data/Amf0.h"

#include "fuzz/Fuzz.h"

void fuzz(ByteView input) {
  (void)Amf0::decodeEnvelope(input);
  (void)Amf0::decode(input);
}

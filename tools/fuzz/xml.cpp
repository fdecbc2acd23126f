/*
 * Checks that XML which parses is written stably after being read back.
 */
#include "platform/data/Xml.h"

#include "fuzz/Fuzz.h"

void fuzz(ByteView input) { requireRoundTrip(Xml::parse(asText(input)), Xml::stringify, Xml::parse); }

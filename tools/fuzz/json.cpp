/*
 * Requires that what the strict parser accepts reads the same leniently, and that lenient results
 * survive being written and read strictly.
 */
#include "platform/data/Json.h"

#include "fuzz/Fuzz.h"

void fuzz(ByteView input) {
  const auto strict = Json::parse(asText(input));
  const auto lenient = Json::parseLenient(asText(input));
  require(!strict || (lenient && *lenient == *strict));
  requireRoundTrip(lenient, [](const Value& value) { return Json::stringify(value); }, Json::parse);
}

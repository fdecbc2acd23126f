/*
 * Checks what a report supplies: a part that is no container throws with its key in the message,
 * and a name with a slash, a backslash or two dots in a row becomes empty.
 */
#include "model/battle/ReportReading.h"

#include "platform/data/Strings.h"
#include "platform/data/Value.h"

const Value& requiredPart(const Value& source, const char* key) {
  const Value& part = source[key];
  if (!part.isContainer()) throw MalformedReport(concat("\"", key, "\" is missing"));
  return part;
}

std::string assetName(const Value& value) {
  const std::string name = value.toString();
  return contains(name, "/") || contains(name, "\\") || contains(name, "..") ? "" : name;
}

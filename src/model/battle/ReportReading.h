// What the records of a battle report share while they read it.
#pragma once

#include <stdexcept>
#include <string>

class Value;

// Thrown by a record's constructor, and caught by InfoPKBattleData::parse.
struct MalformedReport : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A member that must be a list or an object.
const Value& requiredPart(const Value& source, const char* key);
// A text that becomes part of an asset's path. Empty, so that the asset is missing, when it could leave its folder.
std::string assetName(const Value& value);

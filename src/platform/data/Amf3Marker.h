// The byte that opens each AMF3 value.
#pragma once

#include <cstdint>

enum class Amf3Marker : std::uint8_t {
  Undefined,
  Null,
  False,
  True,
  Integer,
  Double,
  String,
  XmlDocument,
  Date,
  Array,
  Object,
  Xml,
  ByteArray,
  IntVector,
  UintVector,
  DoubleVector,
  ObjectVector,
  Dictionary,
};

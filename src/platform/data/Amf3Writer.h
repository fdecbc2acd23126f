// Writes AMF3 values, sending each text and each class once.
#pragma once

#include <unordered_map>

#include "platform/data/Amf3Marker.h"
#include "platform/data/ByteWriter.h"
#include "platform/data/Value.h"

// Both tables number their entries in the order of first sending, as the receiving side does, so
// one writer must serve one continuous output.
class Amf3Writer {
 public:
  explicit Amf3Writer(ByteWriter& output) : output_(output) {}

  void write(const Value& value);

 private:
  void writeMarker(Amf3Marker marker) { output_.u8(static_cast<std::uint8_t>(marker)); }
  void writeU29(std::size_t number);
  // The set low bit says that the content follows inline: length 5 is sent as 11. This leaves 28
  // bits for the length.
  void writeLength(std::size_t length) { writeU29(length << 1 | 1); }
  void writeNumber(double number);
  void writeString(const std::string& text);
  void writeObject(const Value& object);

  ByteWriter& output_;
  std::unordered_map<std::string, std::size_t> strings_;
  std::unordered_map<std::string, std::size_t> classes_;
};

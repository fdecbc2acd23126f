// Reads numbers and text from bytes that it does not own, never past their end.
#pragma once

#include <stdexcept>

#include "platform/data/Bytes.h"

// Thrown on input that is cut short or malformed. Decoders catch it and return a Failure.
class DecodeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ByteReader {
 public:
  explicit ByteReader(ByteView bytes, Endian endian = Endian::Big) : bytes_(bytes), endian_(endian) {}

  std::size_t position() const { return position_; }
  std::size_t remaining() const { return bytes_.size() - position_; }
  bool atEnd() const { return remaining() == 0; }

  // Everything below throws DecodeError when too few bytes remain.
  void seek(std::size_t position);
  void skip(std::size_t count) { bytes(count); }
  std::uint8_t peek() const;
  std::uint8_t u8() { return bytes(1)[0]; }
  std::uint16_t u16() { return static_cast<std::uint16_t>(unsignedNumber(2)); }
  std::uint32_t u32() { return static_cast<std::uint32_t>(unsignedNumber(4)); }
  std::int8_t i8() { return static_cast<std::int8_t>(u8()); }
  std::int16_t i16() { return static_cast<std::int16_t>(u16()); }
  std::int32_t i32() { return static_cast<std::int32_t>(u32()); }
  float f32();
  double f64();
  ByteView bytes(std::size_t count);
  ByteView rest() { return bytes(remaining()); }
  std::string text(std::size_t byteCount) { return toText(bytes(byteCount)); }
  std::string utf() { return text(u16()); }  // Text after its 16-bit byte count.
  std::string zeroTerminatedText();

 private:
  std::uint64_t unsignedNumber(std::size_t byteCount);

  ByteView bytes_;
  Endian endian_;
  std::size_t position_ = 0;
};

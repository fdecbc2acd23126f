// Appends numbers and text to a growing run of bytes.
#pragma once

#include <utility>

#include "platform/data/Bytes.h"

class ByteWriter {
 public:
  explicit ByteWriter(Endian endian = Endian::Big) : endian_(endian) {}

  ByteWriter& u8(std::uint8_t value) { return unsignedNumber(value, 1); }
  ByteWriter& u16(std::uint16_t value) { return unsignedNumber(value, 2); }
  ByteWriter& u32(std::uint32_t value) { return unsignedNumber(value, 4); }
  ByteWriter& i16(std::int16_t value) { return u16(static_cast<std::uint16_t>(value)); }
  ByteWriter& i32(std::int32_t value) { return u32(static_cast<std::uint32_t>(value)); }
  ByteWriter& f32(float value);
  ByteWriter& f64(double value);
  ByteWriter& bytes(ByteView bytes);
  ByteWriter& text(std::string_view text) { return bytes(asBytes(text)); }
  // Text after its 16-bit byte count; throws std::length_error when it does not fit.
  ByteWriter& utf(std::string_view text);

  std::size_t size() const { return bytes_.size(); }
  const Bytes& data() const { return bytes_; }
  Bytes take() { return std::exchange(bytes_, {}); }

 private:
  ByteWriter& unsignedNumber(std::uint64_t value, std::size_t byteCount);

  Bytes bytes_;
  Endian endian_;
};

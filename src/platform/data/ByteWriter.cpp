/*
 * Appends to one buffer, with numbers split into bytes by unsignedNumber() and floating-point
 * values passed on as their bit patterns. Each call returns the writer, so calls can be chained.
 */
#include "platform/data/ByteWriter.h"

#include <bit>
#include <stdexcept>

ByteWriter& ByteWriter::f32(float value) { return u32(std::bit_cast<std::uint32_t>(value)); }
ByteWriter& ByteWriter::f64(double value) { return unsignedNumber(std::bit_cast<std::uint64_t>(value), 8); }

// The view must not point into bytes_ itself, whose storage may move as it grows.
ByteWriter& ByteWriter::bytes(ByteView bytes) {
  bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
  return *this;
}

ByteWriter& ByteWriter::utf(std::string_view content) {
  // Checked before anything is written, so a refused text leaves the buffer unchanged.
  if (content.size() > UINT16_MAX) throw std::length_error("text too long for a 16-bit length");
  return u16(static_cast<std::uint16_t>(content.size())).text(content);
}

ByteWriter& ByteWriter::unsignedNumber(std::uint64_t value, std::size_t byteCount) {
  for (std::size_t i = 0; i < byteCount; ++i) {
    bytes_.push_back(static_cast<std::uint8_t>(value >> 8 * (endian_ == Endian::Big ? byteCount - 1 - i : i)));
  }
  return *this;
}

/*
 * Reads go through bytes(), which checks the bounds before it advances the position, so a read
 * that it refuses consumes nothing there. Numbers are assembled from its view by unsignedNumber()
 * in the chosen byte order.
 */
#include "platform/data/ByteReader.h"

#include <bit>

void ByteReader::seek(std::size_t position) {
  // The end itself is a valid position.
  if (position > bytes_.size()) throw DecodeError("position past the end of the data");
  position_ = position;
}

// Reads from a copy, so this reader's position stays put.
std::uint8_t ByteReader::peek() const { return ByteReader(*this).u8(); }
float ByteReader::f32() { return std::bit_cast<float>(u32()); }
double ByteReader::f64() { return std::bit_cast<double>(unsignedNumber(8)); }

ByteView ByteReader::bytes(std::size_t count) {
  if (count > remaining()) throw DecodeError("the data is cut short");
  position_ += count;
  return bytes_.subspan(position_ - count, count);
}

// Consumes the closing zero but leaves it out of the text; without one, u8() throws at the end of
// the data.
std::string ByteReader::zeroTerminatedText() {
  std::string text;
  while (const std::uint8_t byte = u8()) text += static_cast<char>(byte);
  return text;
}

std::uint64_t ByteReader::unsignedNumber(std::size_t byteCount) {
  const ByteView digits = bytes(byteCount);
  std::uint64_t number = 0;
  for (std::size_t i = 0; i < byteCount; ++i) {
    // The bytes 01 02 give 0x0102 when big-endian and 0x0201 when little-endian.
    number = number << 8 | digits[endian_ == Endian::Big ? i : byteCount - 1 - i];
  }
  return number;
}

// Raw bytes, and the conversions between them and text.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

// asBytes() and asText() only borrow: their result must not outlive the source's storage, nor be
// kept once the source reallocates.
inline ByteView asBytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}
inline std::string_view asText(ByteView bytes) { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }
// The toBytes() and toText() functions copy, so their result is independent of the source.
inline Bytes toBytes(std::string_view text) { return {text.begin(), text.end()}; }
inline Bytes toBytes(ByteView bytes) { return {bytes.begin(), bytes.end()}; }
inline std::string toText(ByteView bytes) { return std::string(asText(bytes)); }

enum class Endian { Big, Little };

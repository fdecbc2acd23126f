/*
 * Encodes a Value as a marker byte and its payload, with write() calling itself for the members of
 * lists and objects. Lengths, table indexes and small whole numbers are packed by writeU29() into
 * one to four bytes. The string and class tables last as long as the writer, so a later value may
 * refer to a text or class that an earlier one sent, and the output has to be decoded in order
 * from its start.
 */
#include "platform/data/Amf3Writer.h"

#include <cmath>
#include <stdexcept>

namespace {

constexpr std::size_t kU29Mask = (1 << 29) - 1;
constexpr int kIntegerLimit = 1 << 28;
// Binary 1011: the object and its class description both follow inline, the class is dynamic, and
// it has no fixed members.
constexpr std::size_t kNewDynamicClass = 0x0B;

}  // namespace

void Amf3Writer::write(const Value& value) {
  switch (value.type()) {
    case Value::Type::Undefined: return writeMarker(Amf3Marker::Undefined);
    case Value::Type::Null: return writeMarker(Amf3Marker::Null);
    case Value::Type::Bool: return writeMarker(value.toBool() ? Amf3Marker::True : Amf3Marker::False);
    case Value::Type::Number: return writeNumber(value.toNumber(NAN));
    case Value::Type::Object: return writeObject(value);
    case Value::Type::String: writeMarker(Amf3Marker::String); return writeString(value.toString());
    case Value::Type::Bytes:
      writeMarker(Amf3Marker::ByteArray);
      writeLength(value.toBytes().size());
      output_.bytes(value.toBytes());
      return;
    case Value::Type::Date:
      writeMarker(Amf3Marker::Date);
      writeLength(0);
      output_.f64(value.toNumber(NAN));
      return;
    case Value::Type::List:
      writeMarker(Amf3Marker::Array);
      writeLength(value.size());
      // The empty text ends the array's named members, of which there are none; the counted ones
      // follow.
      writeString("");
      for (const Value& member : value) write(member);
      return;
  }
}

void Amf3Writer::writeU29(std::size_t number) {
  if (number > kU29Mask) throw std::length_error("too long for AMF3");
  // A number of 22 bits or more takes four bytes, the last holding 8 bits instead of 7, and then
  // even a leading byte of zero digits is written. 300 goes out as 82 2C; 1 << 21 goes out as 80
  // C0 80 00.
  const int lastBits = number >> 21 ? 8 : 7;
  for (int shift = lastBits + 14; shift >= lastBits; shift -= 7) {
    if (number >> shift || lastBits == 8) output_.u8(static_cast<std::uint8_t>(number >> shift | 0x80));
  }
  output_.u8(static_cast<std::uint8_t>(number & ((1u << lastBits) - 1)));
}

// Whole numbers from -2^28 up to 2^28 - 1 go as integers, the rest as doubles. NaN fails the
// comparisons and so becomes a double too.
void Amf3Writer::writeNumber(double number) {
  // Minus zero goes as a double, which keeps its sign, as in the older format.
  if (number >= -kIntegerLimit && number < kIntegerLimit && number == std::trunc(number) &&
      !(number == 0 && std::signbit(number))) {
    writeMarker(Amf3Marker::Integer);
    // The mask keeps the low 29 bits of the two's complement, so -1 becomes 0x1FFFFFFF.
    writeU29(static_cast<std::size_t>(static_cast<int>(number)) & kU29Mask);
  } else {
    writeMarker(Amf3Marker::Double);
    output_.f64(number);
  }
}

void Amf3Writer::writeString(const std::string& text) {
  // An empty text is sent inline and takes no index; counting it would shift the later ones.
  if (!text.empty()) {
    // The size is taken before the insertion, so indexes start at 0. A repeat of the second text
    // is sent as 1 << 1 = 2, its clear low bit marking a reference.
    const auto [known, isNew] = strings_.try_emplace(text, strings_.size());
    if (!isNew) return writeU29(known->second << 1);
  }
  writeLength(text.size());
  output_.text(text);
}

void Amf3Writer::writeObject(const Value& object) {
  writeMarker(Amf3Marker::Object);
  const auto [known, isNew] = classes_.try_emplace(object.className(), classes_.size());
  // A known class is sent as its index above the bits 01: object inline, class by reference. The
  // second class gives 1 << 2 | 1 = 5.
  writeU29(isNew ? kNewDynamicClass : known->second << 2 | 1);
  if (isNew) writeString(object.className());
  for (const auto& [key, member] : object.entries()) {
    if (key.empty()) continue;  // The empty key ends the object.
    writeString(key);
    write(member);
  }
  writeString("");
}

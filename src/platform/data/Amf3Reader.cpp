/*
 * Decodes AMF3 by recursion: `read` returns simple values at once and sends the others through
 * `objects_` to `readReferable`, which may call `read` again for members. Strings, objects and
 * class traits have separate tables that last across calls. References are positions in them, so
 * whatever the stream counts must be added in its order, even if the value is then dropped.
 */
#include "platform/data/Amf3Reader.h"

Value Amf3Reader::read() {
  budget_.charge({});
  const auto marker = static_cast<Amf3Marker>(input_.u8());
  switch (marker) {
    case Amf3Marker::Undefined: return {};
    case Amf3Marker::Null: return nullptr;
    case Amf3Marker::False: return false;
    case Amf3Marker::True: return true;
    // Moves bit 28, the sign, up to bit 31 and back to extend it: 0x1FFFFFFF becomes 0xFFFFFFF8,
    // which is -8, then -1.
    case Amf3Marker::Integer: return static_cast<std::int32_t>(readU29() << 3) >> 3;
    case Amf3Marker::Double: return input_.f64();
    case Amf3Marker::String: return readString();
    default: break;
  }
  const std::uint32_t header = readU29();
  // The low bit tells a reference from an inline value: 6 points to entry 3, while 7 opens a value
  // whose length or count is 3.
  if (!(header & 1)) return objects_.at(header >> 1);
  return objects_.add([&] { return readReferable(marker, header >> 1); });
}

std::uint32_t Amf3Reader::readU29() {
  std::uint32_t number = 0;
  for (int i = 0; i < 3; ++i) {
    const std::uint8_t byte = input_.u8();
    number = number << 7 | (byte & 0x7F);
    if (!(byte & 0x80)) return number;
  }
  // A fourth byte gives all eight bits, having no continuation flag: 3 * 7 + 8 = 29. Shorter
  // numbers end above, as 0x81 0x00 gives 128.
  return number << 8 | input_.u8();
}

Value Amf3Reader::readString() {
  const std::uint32_t header = readU29();
  if (!(header & 1)) return strings_.at(header >> 1);
  // The empty string is never numbered; adding it would shift all later string references.
  if (header == 1) return "";
  return strings_.add([&] { return readReferable(Amf3Marker::String, header >> 1); });
}

Value Amf3Reader::readReferable(Amf3Marker marker, std::uint32_t header) {
  switch (marker) {
    case Amf3Marker::String:
    case Amf3Marker::XmlDocument:
    case Amf3Marker::Xml:
    case Amf3Marker::ByteArray: {
      const ByteView content = input_.bytes(header);
      budget_.charge(DecodeBudget::costOfText(content.size()));
      return marker == Amf3Marker::ByteArray ? Value(toBytes(content)) : Value(asText(content));
    }
    case Amf3Marker::Date: return Value::date(input_.f64());
    case Amf3Marker::Array: return readArray(header);
    case Amf3Marker::Object: return readObject(header);
    case Amf3Marker::IntVector:
    case Amf3Marker::UintVector:
    case Amf3Marker::DoubleVector:
    case Amf3Marker::ObjectVector: return readVector(marker, header);
    case Amf3Marker::Dictionary: return readDictionary(header);
    default: throw DecodeError("unknown AMF3 marker");
  }
}

Value Amf3Reader::readArray(std::uint32_t count) {
  // Named members precede the items in the stream, so they wait here until the items are in place.
  Value named;
  readNamedMembers(named);
  Value array = Value::list();
  for (std::uint32_t i = 0; i < count; ++i) array.push(read());
  for (auto& [key, member] : named.entries()) array.set(key, std::move(member));
  return array;
}

Value Amf3Reader::readObject(std::uint32_t header) {
  // Held by value, since reading members can add to `traits_` and move its entries.
  const Traits traits = readTraits(header);
  const std::string className = traits.className.toString();
  if (traits.external) {
    // Such a class writes itself in its own form. Only wrappers round a single value can be read without knowing it.
    if (className.ends_with(".ArrayCollection") || className.ends_with(".ObjectProxy")) return read();
    throw DecodeError("cannot read the class " + className);
  }
  Value object;
  object.setClassName(className);
  for (const Value& name : traits.members) {
    const std::string key = name.toString();
    // The key is copied into every object of the class, though the stream sends it once, so each
    // copy is charged.
    budget_.charge(DecodeBudget::costOfText(key.size()));
    object.set(key, read());
  }
  if (traits.dynamic) readNamedMembers(object);
  return object;
}

Amf3Reader::Traits Amf3Reader::readTraits(std::uint32_t header) {
  if (!(header & 1)) {
    if (header >> 1 >= traits_.size()) throw DecodeError("reference to a class that was never sent");
    const Traits& known = traits_[header >> 1];
    // A reference of a few bytes copies the name and the whole member list, so their size is
    // charged again.
    budget_.charge(DecodeBudget::costOfText(known.className.toString().size()));
    budget_.charge({.weight = known.members.size()});
    return known;
  }
  // With a header of 21, binary 10101, the traits are inline, dynamic and not external, and 21 >>
  // 3 gives two member names.
  Traits traits{readString(), {}, (header & 4) != 0, (header & 2) != 0};
  for (std::uint32_t i = 0; !traits.external && i < header >> 3; ++i) traits.members.push_back(readString());
  traits_.push_back(traits);
  return traits;
}

Value Amf3Reader::readVector(Amf3Marker marker, std::uint32_t count) {
  input_.skip(1);                                        // Whether its length is fixed.
  // Read though unused, because the name takes its place in `strings_`.
  if (marker == Amf3Marker::ObjectVector) readString();  // The class of its members.
  Value::List members;
  for (std::uint32_t i = 0; i < count; ++i) {
    // Numbers here bypass `read`, which makes its own charge.
    budget_.charge({});
    switch (marker) {
      case Amf3Marker::IntVector: members.emplace_back(input_.i32()); break;
      case Amf3Marker::UintVector: members.emplace_back(input_.u32()); break;
      case Amf3Marker::DoubleVector: members.emplace_back(input_.f64()); break;
      default: members.push_back(read());
    }
  }
  return members;
}

Value Amf3Reader::readDictionary(std::uint32_t count) {
  input_.skip(1);  // Whether its keys are weak.
  Value dictionary = Value::object();
  for (std::uint32_t i = 0; i < count; ++i) {
    // Read in a statement of its own, as two reads within one call could run in either order.
    const Value key = read();
    dictionary.set(key, read());
  }
  return dictionary;
}

void Amf3Reader::readNamedMembers(Value& object) {
  for (Value key = readString(); key.toBool(); key = readString()) object.set(key, read());
}

/*
 * Converts values to and from AMF0 and packs them into remoting envelopes. `Reader` and `Writer`
 * both recurse: a marker byte picks the form, and a container calls back for each member. The
 * reader passes containers through `objects_` so that later references find them, while the writer
 * sends no AMF0 references, so a value held twice is written twice. Each has one AMF3 partner
 * working on the same bytes for the parts behind a switch marker.
 */
#include "platform/data/Amf0.h"

#include <cmath>

#include "platform/data/Amf3Reader.h"
#include "platform/data/Amf3Writer.h"

namespace {

enum Marker : std::uint8_t {
  kNumber = 0,
  kBoolean = 1,
  kString = 2,
  kObject = 3,
  kNull = 5,
  kUndefined = 6,
  kReference = 7,
  kKeyedArray = 8,
  kObjectEnd = 9,
  kStrictArray = 10,
  kDate = 11,
  kLongString = 12,
  kUnsupported = 13,
  kXmlDocument = 15,
  kTypedObject = 16,
  kSwitchToAmf3 = 17,
};

constexpr int kAmf3Version = 3;

class Reader {
 public:
  Reader(ByteReader& input, DecodeBudget& budget)
      : input_(input), budget_(budget), objects_(budget), amf3_(input, budget) {}

  Value read() {
    budget_.charge({});
    switch (input_.u8()) {
      case kNumber: return input_.f64();
      case kBoolean: return input_.u8() != 0;
      case kString: return readText(input_.u16());
      case kLongString:
      case kXmlDocument: return readText(input_.u32());
      case kNull: return nullptr;
      case kUndefined:
      case kUnsupported: return {};
      case kReference: return objects_.at(input_.u16());
      case kObject: return readMembers(Value::object());
      case kTypedObject: return readMembers(Value().setClassName(readText(input_.u16())));
      case kKeyedArray:
        input_.skip(4);  // A count that writers fill in as they please.
        return readMembers(Value::list());
      case kStrictArray: return objects_.add([&] { return readItems(); });
      case kDate: return readDate();
      case kSwitchToAmf3: return amf3_.read();
      default: throw DecodeError("unknown AMF0 marker");
    }
  }

 private:
  std::string readText(std::size_t length) {
    std::string text = input_.text(length);
    budget_.charge(DecodeBudget::costOfText(length));
    return text;
  }

  Value readMembers(Value container) {
    // The reading itself is handed to `add`, not its result, so the table is called before any
    // member is read. References count containers in the order they open, the outer before the
    // nested.
    return objects_.add([&] {
      for (;;) {
        const std::string key = readText(input_.u16());
        // An empty key ends the members only if the end marker follows. The bytes 0 0 9 close the
        // container, while 0 0 5 store null under the empty key.
        if (key.empty() && input_.peek() == kObjectEnd) break;
        container.set(key, read());
      }
      input_.skip(1);
      // A captured variable is not moved implicitly on return; without the move the whole
      // container would be copied.
      return std::move(container);
    });
  }

  Value readItems() {
    Value::List items;
    // Nothing is reserved from the stated count, which can claim over four billion items; the list
    // grows only as items are read.
    for (std::uint32_t left = input_.u32(); left > 0; --left) items.push_back(read());
    return items;
  }

  Value readDate() {
    const double time = input_.f64();
    input_.skip(2);  // A time zone, reserved.
    return Value::date(time);
  }

  ByteReader& input_;
  DecodeBudget& budget_;
  ReferenceTable objects_;
  // One AMF3 reader serves every switch within a value, so its tables carry over from one switched
  // part to the next.
  Amf3Reader amf3_;
};

class Writer {
 public:
  static Bytes bytesOf(const Value& value, int version = 0) {
    Writer writer;
    // With version 3, a list of two arguments becomes marker 10, the count 2, then marker 17 and
    // an AMF3 value for each. A body that is no list is switched as a whole.
    if (version != kAmf3Version) {
      writer.write(value);
    } else if (value.isList()) {
      // A list of arguments stays AMF0; only its members switch.
      writer.beginList(value);
      for (const Value& member : value) writer.writeAmf3(member);
    } else {
      writer.writeAmf3(value);
    }
    return writer.output_.take();
  }

 private:
  void write(const Value& value) {
    switch (value.type()) {
      case Value::Type::Undefined: output_.u8(kUndefined); break;
      case Value::Type::Null: output_.u8(kNull); break;
      case Value::Type::Bool: output_.u8(kBoolean).u8(value.toBool()); break;
      case Value::Type::Number: output_.u8(kNumber).f64(value.toNumber(NAN)); break;
      case Value::Type::Date: output_.u8(kDate).f64(value.toNumber(NAN)).i16(0); break;
      case Value::Type::String: writeText(value.toString()); break;
      case Value::Type::Bytes: writeAmf3(value); break;  // AMF0 has no form for bytes.
      case Value::Type::Object: writeObject(value); break;
      case Value::Type::List:
        beginList(value);
        for (const Value& member : value) write(member);
        break;
    }
  }

  void beginList(const Value& list) { output_.u8(kStrictArray).u32(static_cast<std::uint32_t>(list.size())); }

  void writeAmf3(const Value& value) {
    output_.u8(kSwitchToAmf3);
    amf3_.write(value);
  }

  void writeText(const std::string& text) {
    // A short string has a 16-bit length: 65535 bytes still fit, 65536 need the long form.
    if (text.size() <= UINT16_MAX) {
      output_.u8(kString).utf(text);
    } else {
      output_.u8(kLongString).u32(static_cast<std::uint32_t>(text.size())).text(text);
    }
  }

  void writeObject(const Value& object) {
    if (object.className().empty()) {
      output_.u8(kObject);
    } else {
      output_.u8(kTypedObject).utf(object.className());
    }
    for (const auto& [key, member] : object.entries()) {
      output_.utf(key);
      write(member);
    }
    output_.utf("").u8(kObjectEnd);
  }

  ByteWriter output_;
  Amf3Writer amf3_{output_};
};

void writeSized(ByteWriter& output, ByteView content) {
  output.u32(static_cast<std::uint32_t>(content.size())).bytes(content);
}

// Each header and message has reference tables of its own. Its stated size may be 0 or -1, so it is not relied on.
Value readSized(ByteReader& input, DecodeBudget& budget) {
  input.skip(4);
  return Reader(input, budget).read();
}

}  // namespace

Bytes Amf0::encode(const Value& value) { return Writer::bytesOf(value); }

Result<Value> Amf0::decode(ByteView bytes) {
  return decodeOrFail([&] {
    ByteReader input(bytes);
    DecodeBudget budget(bytes.size());
    return Reader(input, budget).read();
  });
}

Bytes Amf0::encodeEnvelope(const Envelope& envelope) {
  ByteWriter output;
  output.u16(static_cast<std::uint16_t>(envelope.version));
  output.u16(static_cast<std::uint16_t>(envelope.headers.size()));
  for (const Header& header : envelope.headers) {
    // Header values stay AMF0 whatever the version; only message bodies follow it. `encode` fills
    // a buffer of its own, so it cannot disturb the name and flag written here.
    writeSized(output.utf(header.name).u8(header.mustUnderstand), encode(header.value));
  }
  output.u16(static_cast<std::uint16_t>(envelope.messages.size()));
  for (const Message& message : envelope.messages) {
    writeSized(output.utf(message.target).utf(message.response), Writer::bytesOf(message.body, envelope.version));
  }
  return output.take();
}

Result<Amf0::Envelope> Amf0::decodeEnvelope(ByteView bytes) {
  return decodeOrFail([&] {
    ByteReader input(bytes);
    // One budget covers the whole envelope, though each header and message gets a fresh `Reader`.
    DecodeBudget budget(bytes.size());
    Envelope envelope;
    envelope.version = input.u16();
    if (envelope.version > kAmf3Version) throw DecodeError("not a remoting envelope");
    for (int left = input.u16(); left > 0; --left) {
      // Braces evaluate their items from left to right, which keeps the reads in stream order:
      // name, flag, value. Function arguments would not guarantee that.
      envelope.headers.push_back({input.utf(), input.u8() != 0, readSized(input, budget)});
    }
    for (int left = input.u16(); left > 0; --left) {
      envelope.messages.push_back({input.utf(), input.utf(), readSized(input, budget)});
    }
    return envelope;
  });
}

// Reads AMF3 values that share one set of reference tables. Throws DecodeError on bad input.
#pragma once

#include "platform/data/Amf3Marker.h"
#include "platform/data/ReferenceTable.h"

class Amf3Reader {
 public:
  Amf3Reader(ByteReader& input, DecodeBudget& budget) : input_(input), budget_(budget), objects_(budget) {}

  // The reference tables are members, so they last from one call to the next for as long as this
  // reader does.
  Value read();

 private:
  struct Traits {
    Value className;
    Value::List members;
    bool dynamic = false;
    bool external = false;
  };

  std::uint32_t readU29();
  Value readString();
  Value readReferable(Amf3Marker marker, std::uint32_t header);
  Value readArray(std::uint32_t count);
  Value readObject(std::uint32_t header);
  Traits readTraits(std::uint32_t header);
  Value readVector(Amf3Marker marker, std::uint32_t count);
  Value readDictionary(std::uint32_t count);
  void readNamedMembers(Value& object);

  // Held by reference, so the input and the budget must both outlive this reader.
  ByteReader& input_;
  DecodeBudget& budget_;
  ReferenceTable objects_;
  // Built from budget_, which must stay declared above it: members are initialised in order of
  // declaration.
  ReferenceTable strings_{budget_};
  std::vector<Traits> traits_;
};

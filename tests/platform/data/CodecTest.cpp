/*
 * Checks the codecs for AMF0, AMF3, zlib, JSON and XML against bytes written out by hand, against
 * librtmp, and by round trips. One sample value with many kinds of content goes through them whole
 * and cut short, and input that is too deep or claims false lengths must end in an error instead
 * of exhausting stack or memory. Decoders return a result that is false on failure.
 */
#include <gtest/gtest.h>
#include <librtmp/amf.h>
#include <cmath>

#include "platform/data/Amf0.h"
#include "platform/data/Amf3.h"
#include "platform/data/ByteWriter.h"
#include "platform/data/Encoding.h"
#include "platform/data/Json.h"
#include "platform/data/Strings.h"
#include "platform/data/Xml.h"
#include "platform/data/Zlib.h"

namespace {

Bytes hex(std::string_view text) { return decodeHex(replaceAll(text, " ", "")).value(); }
// A failed decode shows its error text, so a mismatch prints the reason.
std::string shown(const Result<Value>& value) { return value ? Json::stringify(*value) : value.error(); }

std::string repeated(std::string_view text, int count) { return join(std::vector<std::string_view>(count, text), ""); }

// The same object stands in the list twice, which lets an encoder write the second as a reference,
// and the keys z and a are out of alphabetical order.
Value everyKind() {
  const Value typed = Value::object({{"name", "武"}}).setClassName("Hero");
  return Value::list({{},
                      nullptr,
                      true,
                      -1.5,
                      "",
                      "name",
                      Value::date(1e12),
                      Bytes{0, 255},
                      typed,
                      typed,
                      Value::object({{"z", Value::list()}, {"a", Value::object()}})});
}

// The AVal only points at the text, so the text must outlive it; the length is in bytes, 3 for 武.
// librtmp wants a pointer to plain char, hence the cast.
AVal nameOf(const char* text) { return {const_cast<char*>(text), static_cast<int>(std::strlen(text))}; }

}  // namespace

TEST(Amf0, ReadsWhatAnIndependentCodecWrites) {
  char buffer[256];
  char* const end = std::end(buffer);
  const AVal gold = nameOf("gold"), name = nameOf("name"), vip = nameOf("vip"), hero = nameOf("武");
  buffer[0] = AMF_OBJECT;
  char* next = AMF_EncodeNamedNumber(buffer + 1, end, &gold, -12.25);
  next = AMF_EncodeNamedString(next, end, &name, &hero);
  next = AMF_EncodeNamedBoolean(next, end, &vip, 1);
  // AMF0 ends an object with an empty name and the end marker: three bytes, 00 00 09, written here
  // as one 24-bit number.
  next = AMF_EncodeInt24(next, end, AMF_OBJECT_END);
  EXPECT_EQ(shown(Amf0::decode(asBytes({buffer, next}))), R"({"gold":-12.25,"name":"武","vip":true})");
}

TEST(Amf0, WritesWhatAnIndependentCodecReads) {
  // Longer than the 65535 bytes that a 16-bit length can give, so the long string form is needed.
  const std::string longText(70'000, 'x');
  const Bytes bytes = Amf0::encode(Value::list({1001, Value::object({{"on", true}, {"none", nullptr}}), longText}));
  AMFObject top;
  ASSERT_EQ(AMF_Decode(&top, asText(bytes).data(), bytes.size(), false), bytes.size());
  ASSERT_EQ(top.o_props[0].p_type, AMF_STRICT_ARRAY);
  const AMFObject& list = top.o_props[0].p_vu.p_object;
  ASSERT_EQ(list.o_num, 3);
  EXPECT_EQ(list.o_props[0].p_vu.p_number, 1001);
  const AVal on = nameOf("on"), none = nameOf("none");
  EXPECT_TRUE(AMFProp_GetBoolean(AMF_GetProp(&list.o_props[1].p_vu.p_object, &on, -1)));
  EXPECT_EQ(AMF_GetProp(&list.o_props[1].p_vu.p_object, &none, -1)->p_type, AMF_NULL);
  EXPECT_EQ(list.o_props[2].p_vu.p_aval.av_len, longText.size());
  // Frees the nested property lists; the strings point into `bytes`, which must live until the
  // last check.
  AMF_Reset(&top);
}

TEST(Amf0, ReadsKeyedArraysAndReferences) {
  // The count in front of a keyed array is only a hint: 0 announces two entries here. Keys 0 and 1
  // make a list, 0 and 7 an object. Reference 1 repeats the inner object, while reference 0 would
  // put the outer list inside itself and reads as null. Marker 11 switches to AMF3, whose string
  // table carries over to the next such switch.
  const std::pair<const char*, const char*> cases[] = {
      {"08 00000000 0001 30 0101 0001 31 05 0000 09", "[true,null]"},
      {"08 00000002 0001 30 0101 0001 37 05 0000 09", R"({"0":true,"7":null})"},
      {"0a 00000003 03 0001 6b 0100 0000 09 07 0001 07 0000", R"([{"k":false},{"k":false},null])"},
      {"0a 00000002 11 06 03 61 11 06 00", R"(["a","a"])"}};
  for (const auto& [bytes, json] : cases) EXPECT_EQ(shown(Amf0::decode(hex(bytes))), json);
}

TEST(Amf0, EnvelopeHasThePublishedLayout) {
  EXPECT_EQ(Amf0::encodeEnvelope({.messages = {{"S.m", "/1", Value::list({true})}}}),
            hex("0000 0000 0001 0003 532e6d 0002 2f31 00000007 0a 00000001 0101"));
  // A length of ffffffff means unknown, so the reader must find the end of the body from the value
  // itself.
  const auto answer = Amf0::decodeEnvelope(hex("0000 0001 0001 68 00 ffffffff 05 0001 0002 2f31 0000 ffffffff 0101"));
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->headers.at(0).name, "h");
  EXPECT_EQ(answer->messages.at(0).body, true);
  EXPECT_FALSE(Amf0::decodeEnvelope(asBytes("<html>Fatal error</html>")));
  for (const int version : {0, 3}) {
    const Bytes bytes = Amf0::encodeEnvelope({.version = version, .messages = {{"a", "b", everyKind()}}});
    EXPECT_EQ(Amf0::decodeEnvelope(bytes)->messages.at(0).body, everyKind());
  }
}

TEST(Amf3, IntegersTakeThePublishedForms) {
  // Seven bits go into a byte and the top bit says that another follows; a fourth byte gives all
  // eight, for 29 bits in all. 0x80 thus becomes 81 00. Outside -2^28 to 2^28 - 1 the number is
  // written as a double, as is -0.0, whose sign an integer would lose.
  const std::pair<double, const char*> cases[] = {{0x7F, "04 7f"},
                                                  {0x80, "04 8100"},
                                                  {0x3FFF, "04 ff7f"},
                                                  {0x4000, "04 818000"},
                                                  {0x1FFFFF, "04 ffff7f"},
                                                  {0x200000, "04 80c08000"},
                                                  {0xFFFFFFF, "04 bfffffff"},
                                                  {-1, "04 ffffffff"},
                                                  {-0x10000000, "04 c0808000"},
                                                  {0x10000000, "05 41b0000000000000"},
                                                  {-0.0, "05 8000000000000000"}};
  for (const auto& [number, bytes] : cases) {
    EXPECT_EQ(Amf3::encode(number), hex(bytes)) << number;
    EXPECT_EQ(*Amf3::decode(hex(bytes)), number);
  }
  // -0.0 equals 0.0, so the comparison above cannot see a lost sign.
  EXPECT_TRUE(std::signbit(Amf3::decode(Amf3::encode(-0.0))->toNumber()));
}

TEST(Amf3, ReadsFormsThatItNeverWrites) {
  // A low bit of 1 means inline data; with 0 the rest is an index into a table. In the second case
  // 0a 01 reuses the first class layout and 0a 02 the first object, index 1 after the outer list.
  // In the last, 06 00 refers to the vector's own type name, which enters the string table as
  // well.
  const std::pair<const char*, const char*> cases[] = {
      {"09 03 03 6b 0402 01 0401", R"({"0":1,"k":2})"},                                      // A mixed array.
      {"09 07 01 0a 13 03 54 03 78 0401 0a 01 0402 0a 02", R"([{"x":1},{"x":2},{"x":1}])"},  // A sealed class.
      {"11 05 00 0407 06 03 61 06 00 03", R"({"7":"a","a":true})"},                          // A dictionary.
      {"0d 05 00 ffffffff 00000002", "[-1,2]"},
      {"10 03 00 03 2a 06 00", R"(["*"])"}};
  for (const auto& [bytes, json] : cases) EXPECT_EQ(shown(Amf3::decode(hex(bytes))), json);
}

TEST(Codecs, KeepEveryKindAndRefuseEveryTruncation) {
  const Bytes amf0 = Amf0::encode(everyKind()), amf3 = Amf3::encode(everyKind()), packed = Zlib::compress(amf0);
  const std::string json = Json::stringify(everyKind());
  EXPECT_EQ(*Amf0::decode(amf0), everyKind());
  EXPECT_EQ(*Amf3::decode(amf3), everyKind());
  EXPECT_EQ(*Zlib::uncompress(packed), amf0);
  for (size_t n = 0; n < amf0.size(); ++n) EXPECT_FALSE(Amf0::decode(ByteView(amf0).first(n))) << n;
  for (size_t n = 0; n < amf3.size(); ++n) EXPECT_FALSE(Amf3::decode(ByteView(amf3).first(n))) << n;
  for (size_t n = 0; n < packed.size(); ++n) EXPECT_FALSE(Zlib::uncompress(ByteView(packed).first(n))) << n;
  // Holds because the value is a list: no shorter piece has the final bracket. The prefix of a
  // bare number could be valid.
  for (size_t n = 0; n < json.size(); ++n) EXPECT_FALSE(Json::parseLenient(json.substr(0, n))) << n;
}

TEST(Codecs, UnpackAStreamOfKnownSizeInOnePiece) {
  const Bytes plain = Amf0::encode(everyKind()), packed = Zlib::compress(plain);
  EXPECT_EQ(*Zlib::uncompressWhole(packed, plain.size()), plain);
  EXPECT_EQ(*Zlib::uncompressWhole(packed, plain.size() + 100), plain);
  EXPECT_FALSE(Zlib::uncompressWhole(packed, plain.size() - 1));
  for (size_t n = 0; n < packed.size(); ++n) EXPECT_FALSE(Zlib::uncompressWhole(ByteView(packed).first(n), 1000)) << n;
  Bytes checksumWrong = packed;
  // The last byte belongs to the checksum that ends a zlib stream, so the packed data itself is
  // intact.
  checksumWrong.back() ^= 1;
  EXPECT_FALSE(Zlib::uncompressWhole(checksumWrong, plain.size()));
  // A header that claims far more than the stream holds costs no more than the stream could, and what is kept holds
  // no more than its bytes.
  const Result<Bytes> claimed = Zlib::uncompressWhole(packed, 1u << 30);
  EXPECT_EQ(*claimed, plain);
  EXPECT_EQ(claimed->capacity(), plain.size());
  EXPECT_EQ(Zlib::uncompress(packed)->capacity(), plain.size());

  Bytes out(plain.size());
  EXPECT_TRUE(Zlib::uncompressInto(packed, out));
  EXPECT_EQ(out, plain);
  // The target must have exactly the size of the data; one byte less or more is refused.
  for (const std::size_t size : {plain.size() - 1, plain.size() + 1}) {
    Bytes wrong(size);
    EXPECT_FALSE(Zlib::uncompressInto(packed, wrong)) << size;
  }
}

TEST(Codecs, RefuseEndlessNestingAndFalseLengths) {
  // These inputs are well-formed apart from their depth, so it takes a limit on nesting to refuse
  // them.
  EXPECT_FALSE(Amf0::decode(hex(repeated("0a00000001", 20'000) + "05")));
  EXPECT_FALSE(Amf3::decode(hex(repeated("090301", 20'000) + "01")));
  EXPECT_FALSE(Json::parse(repeated("[", 20'000) + repeated("]", 20'000)));
  EXPECT_FALSE(Xml::parse(repeated("<a>", 20'000) + repeated("</a>", 20'000)));
  for (const char* bytes : {"0a ffffffff", "0c ffffffff", "07 0000"}) EXPECT_FALSE(Amf0::decode(hex(bytes)));
  for (const char* bytes : {"09 ffffffff 01", "0c ffffffff", "0a 05", "06 02"}) EXPECT_FALSE(Amf3::decode(hex(bytes)));
  EXPECT_FALSE(Zlib::uncompress(Zlib::compress(Bytes(1001)), 1000));
}

TEST(Codecs, ReferencesCannotBlowAValueUp) {
  // Each list holds `copies` references to the one before it.
  const auto chain = [](int lists, int copies) {
    // Index 0 is the outer list and 1 the empty one, so list n refers to index n and is itself n +
    // 1. With two copies the expanded size doubles per list: 8 lists make 256, but 60 would make
    // 2^60 out of 670 bytes. One copy keeps the size small and reaches the depth limit instead.
    ByteWriter bytes;
    bytes.u8(10).u32(lists + 1).u8(10).u32(0);
    for (int list = 1; list <= lists; ++list) {
      bytes.u8(10).u32(copies);
      for (int copy = 0; copy < copies; ++copy) bytes.u8(7).u16(list);
    }
    return Amf0::decode(bytes.data());
  };
  EXPECT_TRUE(chain(8, 2));
  EXPECT_EQ(chain(60, 2).error(), "the value is too large");
  EXPECT_EQ(chain(200, 1).error(), "the value is nested too deeply");
}

TEST(Json, OnlyTheLenientReaderForgives) {
  const std::pair<const char*, const char*> cases[] = {
      {"[1,2,]", "[1,2]"},       {"{a:'b',}", R"({"a":"b"})"},    {"[0x1F,NaN,01,.5]", "[31,null,1,0.5]"},
      {"\"a\nb\"", R"("a\nb")"}, {"\uFEFF\u00A0/**/1 // x", "1"}, {"{} trailing", "{}"}};
  for (const auto& [text, json] : cases) {
    EXPECT_FALSE(Json::parse(text)) << text;
    EXPECT_EQ(shown(Json::parseLenient(text)), json);
  }
  // The surrogate pair becomes one character, the lone half turns into the replacement character,
  // and the control character stays escaped.
  EXPECT_EQ(shown(Json::parse(R"( {"z": -1.5e2, "a": "\ud83d\ude00\ud83d\u0001\/"} )")),
            "{\"z\":-150,\"a\":\"😀\uFFFD\\u0001/\"}");
}

TEST(Xml, ReadsATreeAndNoOutsideFile) {
  const auto root =
      Xml::parse("\uFEFF<?xml version='1.0'?><r><File url='a&amp;b'> x<![CDATA[<]]> </File><o/><File/></r>");
  ASSERT_TRUE(root) << root.error();
  EXPECT_EQ(root->childrenNamed("File").size(), 2);
  EXPECT_EQ(Xml::parse(Xml::stringify(*root))->child("File").attribute("url"), "a&b");
  EXPECT_EQ(root->child("File").text, "x<");
  // Text around and between elements keeps its inner blanks; names, values and text need not be ASCII.
  const auto mixed = Xml::parse("<r>\n  <b/> \u0110\u00e0o <b/> <b/>\u6843 <b/>\n</r>").valueOr();
  // Of the two blanks, one follows the word and one stood alone between two elements; only the
  // outer ones are trimmed.
  EXPECT_EQ(mixed.text, "\u0110\u00e0o  \u6843");
  const auto named = Xml::parse("<\u0110 \u00e0='\u6843 x'/>").valueOr();
  EXPECT_EQ(named.name, "\u0110");
  EXPECT_EQ(named.attribute("\u00e0"), "\u6843 x");
  EXPECT_FALSE(Xml::parse("<r><a></r>") || Xml::parse("<r>") || Xml::parse(""));
  // Whether the document is refused or the entity dropped, nothing of the named file may turn up
  // as text.
  EXPECT_EQ(Xml::parse("<!DOCTYPE r [<!ENTITY e SYSTEM 'file:///etc/passwd'>]><r>&e;</r>").valueOr().text, "");
}

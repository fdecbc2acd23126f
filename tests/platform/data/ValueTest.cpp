/*
 * Exercises Value as a loosely typed script value: its conversions, lists and objects read by the
 * same keys, copies that change apart, key order through erasing, and objects built on the keys of
 * another.
 */
#include "platform/data/Value.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/data/Strings.h"

TEST(Value, ConvertsLoosely) {
  const struct {
    Value value;
    int number;
    bool truth;
    const char* text;
  } cases[] = {{{}, 0, false, ""},
               {nullptr, 0, false, ""},
               {true, 1, true, "true"},
               {" 12.9 ", 12, true, " 12.9 "},
               {"0", 0, true, "0"},
               {"12px", 0, true, "12px"},
               {"0x1F", 31, true, "0x1F"},
               {-2.5, -2, true, "-2.5"},
               {4294967297.0, 1, true, "4294967297"},
               {NAN, 0, false, "NaN"},
               {Value::list({1, "a"}), 0, true, "1,a"}};
  // Text must be a number as a whole, so "12px" gives 0, yet "0" is true. 4294967297 is 2^32 + 1
  // and wraps to 1; fractions are cut towards zero.
  for (const auto& [value, number, truth, text] : cases) {
    EXPECT_EQ(value.toInt(), number) << text;
    EXPECT_EQ(value.toBool(), truth) << text;
    EXPECT_EQ(value.toString(), text);
  }
}

TEST(Value, ListsAndNumberedObjectsReadAlike) {
  for (const Value& value : {Value::list({"a", "b"}), Value::object({{"0", "a"}, {"1", "b"}})}) {
    EXPECT_EQ(value[0], "a");
    EXPECT_EQ(value["1"], "b");
    EXPECT_EQ(value[Value(1)], "b");
    EXPECT_EQ(join(value, "+"), "a+b");
    EXPECT_EQ(value.entries()[1], Value::Entry("1", "b"));
    // "01" is not the way index 1 is written, so it names no element.
    EXPECT_FALSE(value.has("01") || value.has(-1) || value.has(2));
    // Reading past the end gives undefined, which can itself be indexed further.
    EXPECT_TRUE(value[5]["deeper"][0].isUndefined());
  }
}

TEST(Value, ChangesStayInOneCopy) {
  const Value original = Value::list({1, 2});
  Value copy = original;
  // The value pushed is the list as it was before the push, so it does not contain itself. Setting
  // a name then turns the list into an object whose indices become keys.
  copy.push(copy).set("name", 3);
  EXPECT_EQ(original, Value::list({1, 2}));
  EXPECT_EQ(copy, Value::object({{"0", 1}, {"1", 2}, {"2", original}, {"name", 3}}));
}

TEST(Value, LargeObjectsKeepOrderThroughErasing) {
  Value object;
  for (int id = 100; id > 0; --id) object.set(id, id * 2);
  for (int id = 99; id > 10; --id) {
    object.erase(id);
    ASSERT_FALSE(object.has(id));
    // After each erasure the next key must still be found with its own value, (id - 1) * 2.
    ASSERT_EQ(object[id - 1], id * 2 - 2);
  }
  EXPECT_EQ(join(object.keys(), " "), "100 10 9 8 7 6 5 4 3 2 1");
}

TEST(Value, ObjectsMadeAlikeShareOnlyTheirKeys) {
  Value shape;
  for (int column = 0; column < 30; ++column) shape.set(concat("c", column), nullptr);
  // Only 30 of the 40 values have a key; the rest are dropped. With too few values, as for b
  // below, the remaining keys exist but read as undefined.
  Value a = Value::alike(shape, Value::List(40, 1));
  const Value b = Value::alike(shape, {2, 3});
  a.set("c29", 4).set("added", 5);
  a.erase("c0");
  EXPECT_EQ(a.size(), 30u);
  EXPECT_EQ(a["c29"], 4);
  EXPECT_EQ(a.keys().front(), "c1");
  EXPECT_EQ(a.keys().back(), "added");
  EXPECT_EQ(b.keys(), shape.keys());
  EXPECT_EQ(b["c1"], 3);
  EXPECT_TRUE(b.has("c29") && b["c29"].isUndefined() && !b.has("added"));
  // A list offers no keys to share, so the result is an empty object.
  EXPECT_EQ(Value::alike(Value::list({1}), {1}), Value::object());
}

// The one loose value: whatever a remote answer, a JSON text or a table row can hold.
//
// Reading never fails: a missing key is undefined, "12" reads as 12, and a list and an object keyed by numbers are
// walked alike. Copies are cheap, and a change to one copy never shows in another.
//
//   Value::List arguments = {playerId, "sword", Value::list({1, 2}), Value::object({{"count", 3}})};
//   for (const Value& item : answer["items"]) total += item["count"].toInt();
//   for (const auto& [id, item] : answer["items"].entries()) ...
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/data/Bytes.h"

class Value {
 public:
  enum class Type : std::uint8_t { Undefined, Null, Bool, Number, String, Bytes, Date, List, Object };
  using List = std::vector<Value>;
  using Entry = std::pair<std::string, Value>;

  Value() = default;
  Value(std::nullptr_t) : type_(Type::Null) {}
  template <class T>
    requires std::is_arithmetic_v<T> || std::is_enum_v<T>
  Value(T number) : type_(std::is_same_v<T, bool> ? Type::Bool : Type::Number), number_(static_cast<double>(number)) {}
  Value(const char* text);
  Value(std::string_view text);
  Value(std::string text);
  Value(Bytes bytes);
  // A list of lists needs Value::list() round each inner one: braces round a lone List may only copy it.
  Value(List items);
  template <class T>
  Value(const std::vector<T>& items) : Value(List(items.begin(), items.end())) {}

  Value(const Value&);
  Value(Value&&) noexcept;
  Value& operator=(Value) noexcept;
  ~Value();

  static Value null() { return nullptr; }
  static Value list(List items = {});
  static Value object(std::vector<Entry> entries = {});
  static Value date(double millisecondsSinceEpoch);
  // An object with the keys of `shape` and `members` in their order; a missing member is undefined, one too many is
  // dropped. Objects made alike share their keys until one of them adds or removes one: the rows of one statement.
  static Value alike(const Value& shape, List members);

  Type type() const { return type_; }
  bool isUndefined() const { return type_ == Type::Undefined; }
  bool isNull() const { return type_ == Type::Null || isUndefined(); }  // Null or undefined.
  bool isBool() const { return type_ == Type::Bool; }
  bool isNumber() const { return type_ == Type::Number; }
  bool isString() const { return type_ == Type::String; }
  bool isBytes() const { return type_ == Type::Bytes; }
  bool isDate() const { return type_ == Type::Date; }
  bool isList() const { return type_ == Type::List; }
  bool isObject() const { return type_ == Type::Object; }
  bool isContainer() const { return isList() || isObject(); }

  // False for undefined, null, false, 0, NaN and ""; true for all else, "0" and an empty list included.
  bool toBool() const;
  // `fallback` for what is missing or is no number. A date gives its milliseconds.
  double toNumber(double fallback = 0) const;
  int toInt(int fallback = 0) const;  // Cut toward zero and wrapped to 32 bits.
  std::uint32_t toUint() const { return static_cast<std::uint32_t>(toInt()); }
  std::int64_t toInt64() const;
  // "" for null and undefined; numbers in their shortest form; a list joined with commas.
  std::string toString() const;
  const Bytes& toBytes() const;  // Empty unless this holds bytes.
  List toList() const { return {begin(), end()}; }
  std::vector<int> toInts() const;
  std::vector<std::string> toStrings() const;

  // A member by key or index. Members of a temporary come by value, so that a loop over them does not dangle.
  template <class Key>
  const Value& operator[](const Key& key) const& {
    const Value* member = find(keyOf(key));
    return member ? *member : undefined();
  }
  template <class Key>
  Value operator[](const Key& key) const&& {
    return (*this)[key];
  }
  template <class Key>
  bool has(const Key& key) const {
    return find(keyOf(key)) != nullptr;
  }

  // The members of a list or an object, in order; anything else has none.
  std::size_t size() const;
  bool empty() const { return size() == 0; }
  const Value* begin() const;
  const Value* end() const;
  std::vector<std::string> keys() const;  // "0", "1", ... for a list.
  std::vector<Entry> entries() const;

  // What is no container becomes an object; so does a list, given a key other than an index up to its size.
  template <class Key>
  Value& set(const Key& key, Value value) {
    return store(keyOf(key), std::move(value));
  }
  // What is no container becomes a list; an object takes the next free number as the key.
  Value& push(Value value);
  // In a list the later members move up.
  template <class Key>
  void erase(const Key& key) {
    remove(keyOf(key));
  }

  // The class that a typed object was sent as; empty for a plain one.
  const std::string& className() const;
  Value& setClassName(std::string name);

  // Same type and same content: 12 is not "12". The order of an object's keys does not count.
  friend bool operator==(const Value& a, const Value& b);

 private:
  struct Keys;
  struct Payload;

  template <class Key>
  static auto keyOf(const Key& key) {
    if constexpr (std::is_same_v<Key, Value>) {
      return key.toString();
    } else if constexpr (std::is_integral_v<Key> || std::is_enum_v<Key>) {
      return static_cast<std::int64_t>(key);
    } else {
      return std::string_view(key);
    }
  }
  static const Value& undefined();
  const Value* find(std::string_view key) const;
  const Value* find(std::int64_t index) const;
  Value& store(std::string_view key, Value value);
  Value& store(std::int64_t index, Value value);
  void remove(std::string_view key);
  void remove(std::int64_t index);
  Payload& edit();
  void becomeObject();

  Type type_ = Type::Undefined;
  double number_ = 0;
  std::shared_ptr<Payload> payload_;
};

#include "platform/data/Value.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <unordered_map>

#include "platform/data/Strings.h"

namespace {

// Objects up to this size are searched key by key.
constexpr std::size_t kIndexedSize = 24;

// "7" is an index; "07" and "-1" are only names.
std::optional<std::int64_t> asIndex(std::string_view key) {
  std::int64_t index = -1;
  std::from_chars(key.data(), key.data() + key.size(), index);
  if (index < 0 || std::to_string(index) != key) return std::nullopt;
  return index;
}

}  // namespace

// An object's keys in order, indexed once there are many. Objects of one shape, such as the rows of one statement,
// share theirs: a payload changes its keys only while it holds them alone.
struct Value::Keys {
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>()(key); }
  };

  std::vector<std::string> names;
  std::unordered_map<std::string, std::size_t, Hash, std::equal_to<>> positions;

  std::optional<std::size_t> positionOf(std::string_view key) const {
    if (names.size() > kIndexedSize) {
      const auto found = positions.find(key);
      return found == positions.end() ? std::nullopt : std::optional(found->second);
    }
    const auto found = std::find(names.begin(), names.end(), key);
    return found == names.end() ? std::nullopt : std::optional<std::size_t>(found - names.begin());
  }

  void indexNewNames() {
    if (names.size() <= kIndexedSize) return;
    for (std::size_t i = positions.size(); i < names.size(); ++i) positions.emplace(names[i], i);
  }
};

struct Value::Payload {
  std::string text;  // A string's text, or an object's class name.
  Bytes bytes;
  List members;
  std::shared_ptr<Keys> keys;  // Of an object that has any, beside its members.

  std::optional<std::size_t> positionOf(std::string_view key) const {
    return keys ? keys->positionOf(key) : std::nullopt;
  }

  Keys& editKeys() {
    if (!keys) keys = std::make_shared<Keys>();
    if (keys.use_count() > 1) keys = std::make_shared<Keys>(*keys);
    return *keys;
  }
};

Value::Value(const char* text) : Value(text ? Value(std::string(text)) : null()) {}
Value::Value(std::string_view text) : Value(std::string(text)) {}
Value::Value(std::string text) : type_(Type::String) { edit().text = std::move(text); }
Value::Value(Bytes bytes) : type_(Type::Bytes) { edit().bytes = std::move(bytes); }
Value::Value(List items) : type_(Type::List) { edit().members = std::move(items); }
Value::Value(const Value&) = default;
Value::~Value() = default;

Value::Value(Value&& other) noexcept
    : type_(std::exchange(other.type_, Type::Undefined)), number_(other.number_), payload_(std::move(other.payload_)) {}

Value& Value::operator=(Value other) noexcept {
  type_ = other.type_;
  number_ = other.number_;
  payload_ = std::move(other.payload_);
  return *this;
}

Value Value::list(List items) { return Value(std::move(items)); }

Value Value::object(std::vector<Entry> entries) {
  Value object;
  object.becomeObject();
  for (auto& [key, value] : entries) object.store(key, std::move(value));
  return object;
}

Value Value::alike(const Value& shape, List members) {
  Value object;
  object.type_ = Type::Object;
  Payload& payload = object.edit();
  if (shape.isObject()) payload.keys = shape.payload_->keys;
  members.resize(payload.keys ? payload.keys->names.size() : 0);
  payload.members = std::move(members);
  return object;
}

Value Value::date(double millisecondsSinceEpoch) {
  Value date = millisecondsSinceEpoch;
  date.type_ = Type::Date;
  return date;
}

bool Value::toBool() const {
  if (isBool() || isNumber()) return number_ != 0 && !std::isnan(number_);
  return isString() ? !payload_->text.empty() : !isNull();
}

double Value::toNumber(double fallback) const {
  double number = fallback;
  if (isBool() || isNumber() || isDate()) number = number_;
  if (isString()) number = parseNumber(payload_->text).value_or(fallback);
  return std::isnan(number) ? fallback : number;
}

int Value::toInt(int fallback) const { return ::toInt(toNumber(fallback)); }
std::int64_t Value::toInt64() const { return ::toInt64(toNumber()); }

std::string Value::toString() const {
  switch (type_) {
    case Type::Undefined:
    case Type::Null: return {};
    case Type::Bool: return concat(toBool());
    case Type::Number:
    case Type::Date: return formatNumber(number_);
    case Type::String: return payload_->text;
    case Type::Bytes: return toText(payload_->bytes);
    case Type::List: return join(*this, ",");
    case Type::Object: break;
  }
  return "[object]";
}

const Bytes& Value::toBytes() const {
  static const Bytes none;
  return isBytes() ? payload_->bytes : none;
}

std::vector<int> Value::toInts() const {
  std::vector<int> numbers;
  for (const Value& member : *this) numbers.push_back(member.toInt());
  return numbers;
}

std::vector<std::string> Value::toStrings() const {
  std::vector<std::string> texts;
  for (const Value& member : *this) texts.push_back(member.toString());
  return texts;
}

std::size_t Value::size() const { return payload_ ? payload_->members.size() : 0; }
const Value* Value::begin() const { return payload_ ? payload_->members.data() : nullptr; }
const Value* Value::end() const { return begin() + size(); }

std::vector<std::string> Value::keys() const {
  if (isObject()) return payload_->keys ? payload_->keys->names : std::vector<std::string>();
  std::vector<std::string> indices;
  for (std::size_t i = 0; i < size(); ++i) indices.push_back(std::to_string(i));
  return indices;
}

std::vector<Value::Entry> Value::entries() const {
  std::vector<Entry> entries;
  entries.reserve(size());
  for (std::string& key : keys()) entries.emplace_back(std::move(key), begin()[entries.size()]);
  return entries;
}

Value& Value::push(Value value) {
  if (!isContainer()) *this = list();
  auto index = static_cast<std::int64_t>(size());
  while (find(index)) ++index;
  return store(index, std::move(value));
}

const std::string& Value::className() const {
  static const std::string none;
  return isObject() ? payload_->text : none;
}

Value& Value::setClassName(std::string name) {
  becomeObject();
  edit().text = std::move(name);
  return *this;
}

bool operator==(const Value& a, const Value& b) {
  if (a.type_ != b.type_ || a.size() != b.size()) return false;
  if (!a.payload_) return a.isNull() || a.number_ == b.number_;
  const Value::Payload& left = *a.payload_;
  const Value::Payload& right = *b.payload_;
  if (left.text != right.text || left.bytes != right.bytes) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const Value* other = a.isObject() ? b.find(left.keys->names[i]) : &right.members[i];
    if (!other || *other != left.members[i]) return false;
  }
  return true;
}

const Value& Value::undefined() {
  static const Value value;
  return value;
}

const Value* Value::find(std::string_view key) const {
  if (isList()) return find(asIndex(key).value_or(-1));
  if (!isObject()) return nullptr;
  const auto position = payload_->positionOf(key);
  return position ? begin() + *position : nullptr;
}

const Value* Value::find(std::int64_t index) const {
  if (isObject()) return find(std::to_string(index));
  return index >= 0 && std::cmp_less(index, size()) ? begin() + index : nullptr;
}

Value& Value::store(std::string_view key, Value value) {
  if (const auto index = isList() ? asIndex(key) : std::nullopt; index && std::cmp_less_equal(*index, size())) {
    return store(*index, std::move(value));
  }
  becomeObject();
  Payload& payload = edit();
  if (const auto position = payload.positionOf(key)) {
    payload.members[*position] = std::move(value);
  } else {
    Keys& keys = payload.editKeys();
    keys.names.push_back(std::string(key));
    keys.indexNewNames();
    payload.members.push_back(std::move(value));
  }
  return *this;
}

Value& Value::store(std::int64_t index, Value value) {
  if (!isList() || index < 0 || std::cmp_greater(index, size())) return store(std::to_string(index), std::move(value));
  List& members = edit().members;
  const auto position = static_cast<std::size_t>(index);
  if (position == members.size()) members.emplace_back();
  members[position] = std::move(value);
  return *this;
}

void Value::remove(std::string_view key) {
  const Value* member = find(key);
  if (!member) return;
  const auto position = member - begin();
  Payload& payload = edit();
  payload.members.erase(payload.members.begin() + position);
  if (!isObject()) return;
  Keys& keys = payload.editKeys();
  keys.names.erase(keys.names.begin() + position);
  keys.positions.clear();
  keys.indexNewNames();
}

void Value::remove(std::int64_t index) { remove(std::to_string(index)); }

Value::Payload& Value::edit() {
  if (!payload_) payload_ = std::make_shared<Payload>();
  if (payload_.use_count() > 1) payload_ = std::make_shared<Payload>(*payload_);
  return *payload_;
}

void Value::becomeObject() {
  if (isObject()) return;
  if (!isList()) payload_.reset();
  std::vector<std::string> names = keys();
  Payload& payload = edit();
  if (!names.empty()) {
    Keys& keys = payload.editKeys();
    keys.names = std::move(names);
    keys.indexNewNames();
  }
  type_ = Type::Object;
}

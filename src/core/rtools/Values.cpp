/*
 * Reads and writes JSON, tests loose values, compares versions and makes request identifiers; the
 * functions share no state.
 */
#include "core/rtools/Values.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/base/Loop.h"
#include "platform/base/Random.h"
#include "platform/data/Json.h"
#include "platform/data/Strings.h"

namespace {

// Packs three parts into one number that can be compared: "1.2.3" gives 10203. Missing parts count
// as 0 and further ones are dropped; the order holds while minor and patch stay below 100.
int64_t versionValue(std::string_view version) {
  std::vector<int> parts = splitInts(version, ".");
  parts.resize(3);
  return parts[0] * int64_t{10'000} + parts[1] * int64_t{100} + parts[2];
}

std::string randomDigits(int count) {
  std::string digits;
  for (int i = 0; i < count; ++i) digits += formatRadix(std::lround(Random::real() * 15), 16);
  return digits;
}

}  // namespace

namespace RTools {

Value josn(std::string_view text) {
  if (text.empty()) return Value::null();
  Result<Value> parsed = Json::parseLenient(text);
  if (!parsed) throw std::runtime_error("Malformed JSON: " + parsed.error());
  return *std::move(parsed);
}

std::string josnD(const Value& value) { return value.toBool() ? Json::stringify(value) : ""; }

bool IsNotNull(const Value& value) { return value.isList() ? !value.empty() : value.toBool(); }

// A member that does not read as a number becomes NaN, which equals nothing, so it cannot match
// even when n is 0.
bool objectToInt(double n, const Value& members) {
  return std::any_of(members.begin(), members.end(), [n](const Value& member) { return member.toNumber(NAN) == n; });
}

bool ArraySameArray(const Value& first, const Value& second) {
  return first.isNull() == second.isNull() && first.toStrings() == second.toStrings();
}

int countToBuild(const Value& count, int most) {
  // Read as a real number, so that a count past 32 bits is not wrapped into a small one.
  const double number = count.toNumber();
  // Written as a negation so that NaN, for which the comparison is false, also ends here.
  if (!(number >= 1)) return 0;
  // Must come before the cast, since converting a double beyond int's range is undefined. The cast
  // then cuts a fraction: 3.9 gives 3.
  if (number > most) throw std::length_error(concat("a count of ", count.toString(), " to build, past ", most));
  return static_cast<int>(number);
}

bool updateApp(std::string_view clientVersion, std::string_view serverVersion) {
  return versionValue(clientVersion) < versionValue(serverVersion);
}

std::string createGUID() {
  std::string guid;
  for (int groupLength : {8, 4, 4, 4}) guid += randomDigits(groupLength) + "-";
  // The last group of 12 is eight hex digits from the low 32 bits of the clock, then four random
  // ones.
  return guid + padLeft(formatRadix(Loop::wallClock() & 0xFFFFFFFF, 16), 8) + randomDigits(4);
}

}  // namespace RTools

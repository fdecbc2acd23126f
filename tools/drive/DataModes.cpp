#include "drive/DataModes.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <string_view>

#include "drive/Line.h"
#include "platform/data/Numbers.h"
#include "platform/data/Strings.h"
#include "standin/Standin.h"

namespace drive {
namespace {

// The longest names that the game lets players, the server or the client give. A player's own name and most
// names of others hold 12 units; a disciple may be given 20, and what the client does not limit at all (a pet's,
// an alliance's) is given 20 here as well.
constexpr int kPlayerName = 12;
constexpr int kLongName = 20;
constexpr std::array kLongNameKeys = {"npcname",    "npc_name",  "dizi_name",     "pet_name",     "petname",
                                      "union_name", "unionname", "alliance_name", "alliancename", "guild_name"};
// What no name is: pictures, files and keys that the client looks things up by.
constexpr std::array kNotNames = {"file", "icon", "img", "image", "class", "res", "swf", "key", "type"};

// Amounts shown in digits, at the most digits that their formats show before they turn to units.
constexpr double kWidestAmount = 999999;
constexpr std::array kAmountKeys = {"gold",  "silver",   "yuanbao", "coin",  "money",        "zhanli",     "power",
                                    "score", "integral", "point",   "honor", "contribution", "fight_power"};
// Seconds left, at the most a clock shows with hours and without days.
constexpr double kWidestClock = 86399;
constexpr std::array kClockEnds = {"last_time", "left_time", "lefttime",  "remain_time",
                                   "rest_time", "cd_time",   "countdown", "count_down"};
constexpr double kSecondsNotATime = 10'000'000;  // Above it a number is a moment, not a count of seconds.

// Calls whose lists make the player and the home city: without them there is nothing to open.
constexpr std::array kKeptWhole = {"LoginService.", "UserService.", "SystemService."};
// A fight's report holds its lists as the fight made them: a fight always has its two sides and its rounds, so an
// emptied report is no state that a player can reach.
constexpr std::array kFightReports = {"BattleReportService.", "ServerPkService.getReport"};

std::string lower(std::string_view text) {
  std::string result(text);
  std::transform(result.begin(), result.end(), result.begin(), [](unsigned char c) { return std::tolower(c); });
  return result;
}

bool looksLikeAName(const std::string& text) {
  if (text.empty() || std::isdigit(static_cast<unsigned char>(text.front()))) return false;
  return text.find_first_of("_/.$:") == std::string::npos;
}

int nameUnits(const std::string& key) {
  const std::string word = lower(key);
  if (!word.ends_with("name")) return 0;
  for (const char* part : kNotNames) {
    if (word.starts_with(part)) return 0;
  }
  return std::find(kLongNameKeys.begin(), kLongNameKeys.end(), word) != kLongNameKeys.end() ? kLongName : kPlayerName;
}

bool isAmount(const std::string& key) {
  const std::string word = lower(key);
  return std::find(kAmountKeys.begin(), kAmountKeys.end(), word) != kAmountKeys.end();
}

bool isClock(const std::string& key) {
  const std::string word = lower(key);
  return std::any_of(kClockEnds.begin(), kClockEnds.end(), [&](const char* end) { return word.ends_with(end); });
}

// The number written as the original was, as text or as a number.
Value alikeNumber(const Value& original, double number) {
  return original.isString() ? Value(concat(static_cast<int64_t>(number))) : Value(number);
}

std::optional<double> numberIn(const Value& value) {
  if (value.isNumber()) return value.toNumber();
  if (value.isString()) return parseNumber(value.toString());
  return std::nullopt;
}

Value widened(const std::string& key, const Value& value, int area) {
  if (value.isString() && looksLikeAName(value.toString())) {
    if (const int units = nameUnits(key)) return widestName(units, area);
  }
  if (const auto number = numberIn(value); number && *number > 0) {
    if (isAmount(key)) return alikeNumber(value, kWidestAmount);
    if (isClock(key) && *number < kSecondsNotATime) return alikeNumber(value, kWidestClock);
  }
  return value;
}

bool startsWithOneOf(const std::string& name, const auto& prefixes) {
  return std::any_of(prefixes.begin(), prefixes.end(), [&](const char* prefix) { return name.starts_with(prefix); });
}

Value transform(DataMode mode, const std::string& key, const Value& value, int area) {
  if (value.isList()) {
    const bool ofRecords = !value.empty() && value.begin()->isObject();
    if (mode == DataMode::kEmpty && ofRecords) return Value::list();
    Value::List members;
    for (const Value& member : value) members.push_back(transform(mode, key, member, area));
    return Value::list(std::move(members));
  }
  if (value.isObject()) {
    Value result = value;
    for (const std::string& member : value.keys()) result.set(member, transform(mode, member, value[member], area));
    return result;
  }
  return mode == DataMode::kWidest ? widened(key, value, area) : value;
}

}  // namespace

DataMode dataModeOf(const std::string& word) {
  if (word == "sample") return DataMode::kSample;
  if (word == "widest") return DataMode::kWidest;
  if (word == "empty") return DataMode::kEmpty;
  throw StepFailure("data= takes sample, widest or empty, not " + word);
}

std::string widestName(int units, int area) {
  // Vietnamese is written in Latin letters; the other areas' names are in letters as wide as two.
  constexpr int kVietnam = 3;
  if (area == kVietnam) return std::string(units, 'W');
  std::string name;
  for (int i = 0; i < units / 2; ++i) name += "\xEF\xBC\xB7";  // A full-width W.
  return name;
}

Value inMode(DataMode mode, const std::string& name, const Value& envelope, int area) {
  if (mode == DataMode::kSample || !envelope.has("content")) return envelope;
  if (mode == DataMode::kEmpty && (startsWithOneOf(name, kKeptWhole) || startsWithOneOf(name, kFightReports))) {
    return envelope;
  }
  Value result = envelope;
  result.set("content", transform(mode, "content", envelope["content"], area));
  return result;
}

void answerInMode(standin::Standin& standin, DataMode mode, int area) {
  if (mode == DataMode::kSample) return;
  standin.intercept([mode, area](const std::string& name, Value& envelope) -> std::optional<standin::Fault> {
    envelope = inMode(mode, name, envelope, area);
    return std::nullopt;
  });
}

}  // namespace drive

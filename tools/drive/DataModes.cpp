#include "drive/DataModes.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <iterator>
#include <memory>
#include <string_view>
#include <vector>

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
// emptied report is no state that a player can reach; and a side is one line-up, of three places at the most, so a
// report filled to thirty fighters is none either. Every service that serves a report, the world boss's and the
// defence of the city's among them.
constexpr std::array kFightReports = {"BattleReportService.", "ServerPkService.getReport", "WorldBossService.getReport",
                                      "XiangyangService.getReport"};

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

bool hasOneOf(const Value& record, const auto& keys) {
  return std::any_of(keys.begin(), keys.end(), [&](const char* key) { return record.has(key); });
}

// A list full under the widest data holds as many records as the game lets it, where the game says it: the tower's
// thirty best, the cliff's ten, the boss's ten, the arena's three opponents and each team's twelve, the tavern's six
// price news (its grid of two lines of three does not scroll), a line-up's three. The rest are
// lists that grow as a player plays, and none of their windows shows more than eight rows or so: thirty make nearly
// four windows of them to drag through.
constexpr int kFullList = 30;
struct Cap {
  const char* request;
  const char* list;  // "" for each other list of the answer; the first that matches holds.
  int records;
};
constexpr std::array kCaps = {
    Cap{"TowerService.getTop30", "", 30},
    Cap{"LadderService.ladderLogin", "top10", 10},
    Cap{"WorldBossService.worldboss", "top_info", 10},
    Cap{"WorldBossService.worldboss", "top10", 10},
    Cap{"ShippingService.showDrunkery", "abroad_goods", 6},
    Cap{"ChampionService.championLogin", "opponents", 3},
    Cap{"ChampionService.championLogin", "", 12},  // The lists of `top12`, a team's each.
    Cap{"ChampionService.refreshTime", "opponents", 3},
    // A line-up has three places: a player's card shows his, and a challenge sets one's own beside it.
    Cap{"LianGongService.showOtherPlayerInfo", "npc", 3},
    Cap{"ServerPkService.showInfo", "npc", 3},
    Cap{"LianGongService.getFightNpc", "info", 3},
    // The rescue's line-up has five places.
    Cap{"GirlService.setFightInfo", "npc_info", 5},
};
// A list that the server sends a page at a time, with the count of all and the most there may be: every page is
// full to the last, which holds what is left of the most.
struct Paged {
  const char* request;
  const char* list;
  const char* pageSize;
  const char* count;
  const char* most;
  int pageArgument;  // From 1.
};
constexpr std::array kPaged = {Paged{"FriendService.myFriend", "list", "per_page_num", "friend_count", "max_count", 1}};

// The keys by which the client knows a record of somebody or of something of his own, which each copy gets anew.
// A record's `id` is its own where it also names the row of the static tables that it is made from, or where it is
// a message, with a time or a title; elsewhere it names such a row itself and stays.
constexpr std::array kPeopleIds = {"uid", "f_uid", "user_id", "match_uid", "member_id", "user_npc_id"};
constexpr std::array kTemplateIds = {"sys_matter_id", "system_npc_id", "system_skill_id", "item_id",     "goods_id",
                                     "pet_id",        "matter_id",     "sys_drop_id",     "template_id", "sale_id"};
constexpr std::array kMessageKeys = {"time", "timestamp", "title", "time_date"};
// What else makes a record one of many that the world holds: a name of somebody, a price, a place in a ranking.
constexpr std::array kPeopleNames = {"zm_name", "user_name", "username", "att_user", "to_name", "left_name"};
constexpr std::array kPrices = {"price", "need_credit", "need_gold", "new_price", "cost_gold", "need_cjj"};
constexpr std::array kRanks = {"rank", "ranking"};
// Keys of a record that is one row of the static tables, whatever else it holds: an achievement of a building.
constexpr std::array kTableRows = {"achieve_id"};

const char* ownId(const Value& record) {
  if (record.has("id") && (hasOneOf(record, kTemplateIds) || hasOneOf(record, kMessageKeys))) return "id";
  // A disciple of the player's own carries his id as its owner's and as `uid`: a copy is another disciple of his,
  // not one hired from somebody else.
  if (record.has("user_npc_id") && record.has("owner_id") && record["owner_id"] == record["uid"]) return "user_npc_id";
  for (const char* key : kPeopleIds) {
    if (record.has(key)) return key;
  }
  return nullptr;
}

// A list that grows with the world, not one of the rows that the tables fix: a chest's drops, a story's stages.
// A place that holds nobody, as an empty entry or a none, is no record to copy: a list of places may begin with one.
bool isRecord(const Value& entry) { return entry.isObject() && !entry.empty(); }

Value::List recordsOf(const Value& list) {
  Value::List records;
  std::copy_if(list.begin(), list.end(), std::back_inserter(records), isRecord);
  return records;
}

bool growsWithTheWorld(const Value& list) {
  const auto first = std::find_if(list.begin(), list.end(), isRecord);
  if (first == list.end()) return false;
  const Value& record = *first;
  if (hasOneOf(record, kTableRows)) return false;
  return ownId(record) || hasOneOf(record, kPeopleNames) || hasOneOf(record, kPrices) || hasOneOf(record, kRanks);
}

Value withId(const Value& id, int copy) {
  constexpr int64_t kApart = 100'000;  // Copies' ids stand this far apart, past the ids of the sample's own.
  if (const auto number = numberIn(id)) return alikeNumber(id, *number + static_cast<double>(copy * kApart));
  return Value(concat(id.toString(), "-", copy));
}

// The record at `place` of a full list, the copy numbered `index` of `records`: the records themselves first.
Value recordAt(const Value::List& records, int index, int place) {
  const int have = static_cast<int>(records.size());
  Value record = records[index % have];
  const int copy = index / have;
  if (copy == 0) return record;
  if (const char* key = ownId(record)) record.set(key, withId(record[key], copy));
  for (const char* key : kRanks) {
    if (record.has(key) && numberIn(record[key])) record.set(key, alikeNumber(record[key], place + 1));
  }
  return record;
}

class Filling {
 public:
  Filling(const std::string& request, const Value& args, ListMemory* memory)
      : request_(request), args_(args), memory_(memory) {}

  // The list under `key` of `holder`, full; the holder's counts say so.
  void fill(Value& holder, const std::string& key) {
    const Value list = holder[key];  // A copy: the holder's counts change below.
    Value::List records = recordsOf(list);
    const std::string remembered = concat(request_, " ", key);
    if (memory_ && !records.empty()) memory_->try_emplace(remembered, Value::list(records));
    if (records.empty() && memory_) {
      if (const auto seen = memory_->find(remembered); seen != memory_->end()) {
        records.assign(seen->second.begin(), seen->second.end());
      }
    }
    if (records.empty()) return;
    int first = 0;
    int length = std::max(static_cast<int>(list.size()), kFullList);
    const auto cap = std::find_if(kCaps.begin(), kCaps.end(), [&](const Cap& each) {
      return request_ == each.request && (!*each.list || key == each.list);
    });
    if (cap != kCaps.end()) length = cap->records;
    for (const Paged& paged : kPaged) {
      if (request_ != paged.request || key != paged.list) continue;
      const int size = holder[paged.pageSize].toInt();
      const int most = holder[paged.most].toInt();
      if (size <= 0 || most <= 0) continue;
      first = (std::max(args_[paged.pageArgument].toInt(), 1) - 1) * size;
      length = std::clamp(most - first, 0, size);
      holder.set(paged.count, alikeNumber(holder[paged.count], most));
    }
    if (!list.empty() && length <= static_cast<int>(list.size()) && first == 0) return;
    // The list's own entries stand where they are and copies of its records follow them; a later page holds copies
    // only, numbered past those of the first.
    const int own = first == 0 ? static_cast<int>(list.size()) : 0;
    const int past = first == 0 ? 0 : static_cast<int>(records.size());
    Value::List full;
    for (int index = first; index < first + length; ++index) {
      full.push_back(index < own ? list[index] : recordAt(records, index + past, index));
    }
    holder.set(key, Value::list(std::move(full)));
  }

  // Emptied, a paged list's count says that there is nobody, as the server's would.
  void countNone(Value& holder) const {
    for (const Paged& paged : kPaged) {
      if (request_ == paged.request && holder.has(paged.list) && holder[paged.list].empty() &&
          holder.has(paged.count)) {
        holder.set(paged.count, alikeNumber(holder[paged.count], 0));
      }
    }
  }

  bool grows(const std::string& key, const Value& list) const {
    return growsWithTheWorld(list) || (memory_ && list.empty() && memory_->contains(concat(request_, " ", key)));
  }

 private:
  const std::string& request_;
  const Value& args_;
  ListMemory* memory_;
};

// The far end of progress, by the shape of an answer: a count beside its cap stands at the cap, a cool-down is over,
// and the player's own place in a ranking is the first.
constexpr std::array kCapSuffixes = {"_num", "_count", "_times"};
// Counts whose cap is named otherwise than the count itself, in the records that hold both.
struct CapPair {
  const char* count;
  const char* cap;
};
constexpr std::array kCapPairs = {CapPair{"used", "max"}, CapPair{"days", "max_total"},
                                  CapPair{"total_days", "max_total"}};
// Counts that stand beside a cap and yet are none: a level would name rows that the tables may not hold.
constexpr std::array kNotCounts = {"level"};
constexpr std::array kOwnRanks = {"my_rank", "curr_rank", "self_rank", "user_rank",
                                  "myrank",  "this_rank", "last_rank", "yest_rank"};
// Seconds to wait that a cool-down's name does not say: a refresh, a lottery, a worship, an award's hour.
constexpr std::array kWaits = {"refresh_left_time", "next_lotter_time", "mobai_left_time", "wait_time",
                               "getaward_time_left"};
constexpr std::array kCoolDownFlags = {"is_cd"};

std::optional<std::string> capOf(const Value& record, const std::string& key) {
  for (const CapPair& pair : kCapPairs) {
    if (key == pair.count && record.has(pair.cap)) return pair.cap;
  }
  if (key.starts_with("max") || key.ends_with("max") || key.starts_with("min")) return std::nullopt;
  if (std::find(kNotCounts.begin(), kNotCounts.end(), key) != kNotCounts.end()) return std::nullopt;
  // A pair of a least and a most is a range, not a count and its cap.
  if (record.has("min_" + key) || record.has(key + "_min")) return std::nullopt;
  std::vector<std::string> caps = {"max_" + key, key + "_max"};
  for (const char* suffix : kCapSuffixes) {
    if (key.ends_with(suffix) && key.size() > std::string_view(suffix).size()) {
      const std::string stem = key.substr(0, key.size() - std::string_view(suffix).size());
      caps.push_back(stem + "_max");
      caps.push_back("max_" + stem);
    }
  }
  for (const std::string& cap : caps) {
    if (record.has(cap)) return cap;
  }
  return std::nullopt;
}

bool isCoolDown(const std::string& key) {
  const std::string word = lower(key);
  if (word.find("max") != std::string::npos) return false;
  return word == "cd" || word.ends_with("_cd") || word.ends_with("cd_time") ||
         std::find(kCoolDownFlags.begin(), kCoolDownFlags.end(), word) != kCoolDownFlags.end() ||
         std::find(kWaits.begin(), kWaits.end(), word) != kWaits.end();
}

void toTheFarEnd(Value& record) {
  for (const std::string& key : record.keys()) {
    const auto number = numberIn(record[key]);
    if (!number) continue;
    if (const auto cap = capOf(record, key)) {
      if (const auto most = numberIn(record[*cap]); most && *most > *number) {
        record.set(key, alikeNumber(record[key], *most));
      }
    } else if (isCoolDown(key) && *number > 0 && *number < kSecondsNotATime) {
      record.set(key, alikeNumber(record[key], 0));
    } else if (std::find(kOwnRanks.begin(), kOwnRanks.end(), key) != kOwnRanks.end() && *number > 1) {
      record.set(key, alikeNumber(record[key], 1));
    }
  }
}

// What the shape of an answer does not say: counts whose caps are the thresholds of a list, and rewards that are
// taken. A path names members of the content with dots; `[]` walks each record of a list, or of an object keyed by
// numbers, which the client reads as one.
enum class FarEndRule {
  kLastThreshold,  // `count` at the threshold of the last of the "threshold:rate" texts of `source`.
  kLastOf,         // `count` at the last number of the list `source`.
  kSet,            // `count` set to `value`.
};
struct FarEnd {
  const char* request;
  const char* count;
  FarEndRule rule;
  const char* source;
  double value;
};
constexpr std::array kFarEnds = {
    // The monthly sign-in: every day of the month signed, today's reward and the month's taken.
    FarEnd{"MonthRewardService.show", "info.can_receive", FarEndRule::kSet, "", 0},
    // The card-flip sign-in: the points at the big gift's threshold and every chest claimed.
    FarEnd{"MonthRewardService.show", "info.draw_point", FarEndRule::kLastOf, "info.color", 0},
    FarEnd{"MonthRewardService.show", "info.box_drop.[].can_get", FarEndRule::kSet, "", 2},
    // The bird store: the event's experience at the last threshold of its rates.
    FarEnd{"ShediaoService.getInfo", "user_shediao_info.exp", FarEndRule::kLastThreshold, "exp_upgrade_info", 0},
    // The day's tasks: each one done and its tokens claimed.
    FarEnd{"DailyActivityService.inTask", "info.[].status", FarEndRule::kSet, "", 1},
};

std::vector<std::string> pathParts(std::string_view path) {
  std::vector<std::string> parts;
  for (std::size_t start = 0;;) {
    const std::size_t dot = path.find('.', start);
    parts.emplace_back(path.substr(start, dot == std::string_view::npos ? path.npos : dot - start));
    if (dot == std::string_view::npos) return parts;
    start = dot + 1;
  }
}

const Value& valueAt(const Value& root, std::string_view path) {
  const Value* value = &root;
  for (const std::string& part : pathParts(path)) value = &(*value)[part];
  return *value;
}

// Sets what the path names where the answer holds it; a path that it does not hold is left alone.
void setAt(Value& holder, const std::vector<std::string>& parts, std::size_t at, const Value& value) {
  const std::string& part = parts[at];
  if (part == "[]") {
    if (holder.isList()) {
      Value::List members;
      for (Value member : holder) {
        if (member.isObject()) setAt(member, parts, at + 1, value);
        members.push_back(std::move(member));
      }
      holder = Value::list(std::move(members));
    } else if (holder.isObject()) {
      for (const std::string& key : holder.keys()) {
        Value member = holder[key];
        if (!member.isObject()) continue;
        setAt(member, parts, at + 1, value);
        holder.set(key, std::move(member));
      }
    }
    return;
  }
  if (!holder.isObject() || !holder.has(part)) return;
  if (at + 1 == parts.size()) {
    holder.set(part, alikeNumber(holder[part], value.toNumber()));
    return;
  }
  Value inner = holder[part];
  setAt(inner, parts, at + 1, value);
  holder.set(part, std::move(inner));
}

std::optional<double> farEndOf(const FarEnd& end, const Value& content) {
  const Value& source = valueAt(content, end.source);
  switch (end.rule) {
    case FarEndRule::kSet: return end.value;
    case FarEndRule::kLastOf:
      if (source.isList() && !source.empty()) return numberIn(*(source.end() - 1));
      return std::nullopt;
    case FarEndRule::kLastThreshold:
      if (!source.isList() || source.empty()) return std::nullopt;
      const std::string last = (source.end() - 1)->toString();
      return parseNumber(last.substr(0, last.find(':')));
  }
  return std::nullopt;
}

void toTheFarEndOf(const std::string& request, Value& content) {
  for (const FarEnd& end : kFarEnds) {
    if (request != end.request) continue;
    if (const auto value = farEndOf(end, content)) setAt(content, pathParts(end.count), 0, Value(*value));
  }
}

// Both ends fill every list that grows with the world as far as the game lets it.
bool fills(DataMode mode) { return mode == DataMode::kWidest || mode == DataMode::kFull; }

// `filling` is none within a list already full: a record's own lists are as the record has them.
Value transform(DataMode mode, const std::string& key, const Value& value, int area, Filling* filling) {
  if (value.isList()) {
    const bool ofRecords = !value.empty() && value.begin()->isObject();
    if (mode == DataMode::kEmpty && ofRecords) return Value::list();
    Value::List members;
    for (const Value& member : value) members.push_back(transform(mode, key, member, area, filling));
    return Value::list(std::move(members));
  }
  if (value.isObject()) {
    Value result = value;
    std::vector<std::string> full;
    for (const std::string& member : value.keys()) {
      const Value& inner = value[member];
      const bool grows = fills(mode) && filling && inner.isList() && filling->grows(member, inner);
      result.set(member, transform(mode, member, inner, area, grows ? nullptr : filling));
      if (grows) full.push_back(member);
    }
    // Once every member is in place, so that the counts that a paged list sets beside it stand.
    for (const std::string& member : full) filling->fill(result, member);
    if (mode == DataMode::kEmpty && filling) filling->countNone(result);
    if (mode == DataMode::kFull) toTheFarEnd(result);
    return result;
  }
  return mode == DataMode::kWidest ? widened(key, value, area) : value;
}

}  // namespace

std::optional<double> secondsLeftIn(const std::string& key, const Value& value) {
  const std::string word = lower(key);
  const bool flag = std::find(kCoolDownFlags.begin(), kCoolDownFlags.end(), word) != kCoolDownFlags.end();
  if (flag || !(isClock(key) || isCoolDown(key))) return std::nullopt;
  const auto number = numberIn(value);
  if (!number || *number <= 0 || *number >= kSecondsNotATime) return std::nullopt;
  return *number;
}

DataMode dataModeOf(const std::string& word) {
  if (word == "sample") return DataMode::kSample;
  if (word == "widest") return DataMode::kWidest;
  if (word == "full") return DataMode::kFull;
  if (word == "empty") return DataMode::kEmpty;
  throw StepFailure("data= takes sample, widest, full or empty, not " + word);
}

std::string widestName(int units, int area) {
  // Vietnamese is written in Latin letters; the other areas' names are in letters as wide as two.
  constexpr int kVietnam = 3;
  if (area == kVietnam) return std::string(units, 'W');
  std::string name;
  for (int i = 0; i < units / 2; ++i) name += "\xEF\xBC\xB7";  // A full-width W.
  return name;
}

Value inMode(DataMode mode, const std::string& name, const Value& envelope, int area, const Value& args,
             ListMemory* memory) {
  if (mode == DataMode::kSample || !envelope.has("content")) return envelope;
  const bool kept = startsWithOneOf(name, kKeptWhole) || startsWithOneOf(name, kFightReports);
  if (mode == DataMode::kEmpty && kept) return envelope;
  // A fight is as the fight made it: its sides' health and their rounds are no progress of the player's.
  if (mode == DataMode::kFull && startsWithOneOf(name, kFightReports)) return envelope;
  Filling filling(name, args, memory);
  // The content itself is the list of some answers; the envelope holds it as any object holds a list.
  const Value& content = envelope["content"];
  const bool full = fills(mode) && !kept && content.isList() && filling.grows("content", content);
  Value result = envelope;
  Value made = transform(mode, "content", content, area, kept || full ? nullptr : &filling);
  if (mode == DataMode::kFull) toTheFarEndOf(name, made);
  result.set("content", std::move(made));
  if (full) filling.fill(result, "content");
  return result;
}

void answerInMode(standin::Standin& standin, DataMode mode, int area) {
  if (mode == DataMode::kSample) return;
  standin.interceptCalls(
      [mode, area, memory = std::make_shared<ListMemory>()](const std::string& name, const Value& args,
                                                            Value& envelope) -> std::optional<standin::Fault> {
        envelope = inMode(mode, name, envelope, area, args, memory.get());
        return std::nullopt;
      });
}

}  // namespace drive

#include "standin/Player.h"

#include <algorithm>
#include <atomic>

#include "platform/data/Strings.h"

namespace standin {
namespace {

// Undefined erases.
Value withValueAt(Value root, std::string_view path, Value value) {
  const size_t dot = path.find('.');
  const std::string_view key = path.substr(0, dot);
  if (dot != std::string_view::npos) value = withValueAt(root[key], path.substr(dot + 1), std::move(value));
  if (value.isUndefined()) {
    root.erase(key);
  } else {
    root.set(key, std::move(value));
  }
  return root;
}

// The `type` of the player's own figure among his disciples.
constexpr int kSectLeader = 1;
// From this level on the player asks for each level-up himself, and his experience waits at a cap of so many levels'
// worth; below it the client asks for the level as soon as the experience reaches it.
constexpr int kFirstAskedLevel = 19;
constexpr double kExperienceCapInLevels = 2;

// The sect leader is the player's own figure: the server raises him with the player, by whatever the player rose, and
// where the power rule gives a growth, his stats by so much a level. His experience is the player's, which the
// training tab measures against the player's level.
Value withLeaderAtPlayerLevel(Value state) {
  const Value level = valueAt(state, "user_info.level");
  if (level.isUndefined()) return state;
  const Value exp = valueAt(state, "user_info.exp");
  const Value growth = valueAt(state, "power.growth");
  for (const auto& [index, disciple] : state["disciples"].entries()) {
    if (disciple["type"].toInt() != kSectLeader) continue;
    const std::string path = concat("disciples.", index);
    if (!exp.isUndefined() && disciple["exp"].toNumber() != exp.toNumber()) {
      state = withValueAt(std::move(state), path + ".exp", exp.toNumber());
    }
    const int rise = level.toInt() - disciple["level"].toInt();
    if (rise == 0) continue;
    state = withValueAt(std::move(state), path + ".level", level.toInt());
    for (const auto& [stat, perLevel] : growth.entries()) {
      const double raised = disciple[stat].toNumber() + rise * perLevel.toNumber();
      state = withValueAt(std::move(state), concat(path, ".", stat), raised);
    }
  }
  return state;
}

std::uint64_t newVersion() {
  static std::atomic<std::uint64_t> last = 0;
  return ++last;
}

}  // namespace

Value valueAt(const Value& root, std::string_view path) {
  const Value* value = &root;
  for (const std::string& key : split(path, ".")) value = &(*value)[key];
  return *value;
}

Value merged(Value base, const Value& over) {
  if (over.isUndefined()) return base;
  if (!base.isObject() || !over.isObject()) return over;
  for (const auto& [key, value] : over.entries()) base.set(key, merged(base[key], value));
  return base;
}

double levelNeeds(int level) { return 10.0 * level * level; }

Player::Player(std::string name, Value state)
    : name_(std::move(name)), state_(withLeaderAtPlayerLevel(std::move(state))), version_(newVersion()) {}

void Player::set(std::string_view path, Value value) {
  // Only the part at the path is compared: writing what is already there leaves the state as it was.
  if (get(path) != value) version_ = newVersion();
  state_ = withValueAt(state_, path, std::move(value));
  if (path.starts_with("user_info")) state_ = withLeaderAtPlayerLevel(std::move(state_));
}

void Player::erase(std::string_view path) { set(path, {}); }

void Player::append(std::string_view path, Value value) { set(path, get(path).push(std::move(value))); }

double Player::add(std::string_view path, double change) {
  const Value old = get(path);
  double sum = old.toNumber() + change;
  if (const int level = get("user_info.level").toInt();
      path == "user_info.exp" && change > 0 && level >= kFirstAskedLevel)
    sum = std::min(sum, kExperienceCapInLevels * levelNeeds(level));
  set(path, old.isString() ? Value(formatNumber(sum)) : Value(sum));
  return sum;
}

std::string Player::find(std::string_view listPath, std::string_view key, const Value& value) const {
  for (const auto& [index, member] : get(listPath).entries()) {
    if (member[key].toString() == value.toString()) return concat(listPath, ".", index);
  }
  return {};
}

}  // namespace standin

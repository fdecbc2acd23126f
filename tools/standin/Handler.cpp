/*
 * Builds the answer to a request out of written data and the player's state, and keeps the
 * registry in which coded handlers are found by request name. Data is expanded recursively: text
 * gives way to looked-up values, and an object runs its effects before its members are filled, so
 * that the answer shows the state after the change. Clocks and daily counts keep their bookkeeping
 * in that same state, under paths of their own. A refusal leaves the expansion as a thrown
 * Refusal, at whatever depth it arises.
 */
#include "standin/Handler.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string_view>

#include "standin/Drops.h"
#include "standin/World.h"

namespace standin {
namespace {

constexpr int kDeepestAnswerChain = 16;

// Made on first use, because handlers may be registered by globals of other source files, and C++
// sets no order between their constructors and a global map here.
std::map<std::string, Handler::Function>& handlers() {
  static std::map<std::string, Handler::Function> handlers;
  return handlers;
}

// A balance without a code of its own gives 1, the same result that a Refusal has by default.
int shortageCode(const std::string& balance) {
  static const std::map<std::string, int> kCodes = {
      {"gold", 4}, {"silver", 11}, {"action_exp", 12}, {"social_exp", 13}, {"physical", 19}};
  const auto code = kCodes.find(balance);
  return code == kCodes.end() ? 1 : code->second;
}

// A fault planted for the fixture of a walk's cutting, which the ledger must catch at the gesture that pays: with
// VELMORA_PLANT_LEDGER=gold-twice every gold price is taken twice, and the screens tell it once.
bool takesGoldTwice() {
  static const bool planted = std::string_view(std::getenv("VELMORA_PLANT_LEDGER") ?: "") == "gold-twice";
  return planted;
}

}  // namespace

// A name may be registered once; a second handler throws instead of quietly replacing the first.
Handler::Handler(const std::string& name, Function function) {
  if (!handlers().emplace(name, std::move(function)).second) throw std::logic_error("two handlers for " + name);
}

// The pointer stays good while other handlers are added, since a std::map does not move its
// entries.
const Handler::Function* Handler::find(const std::string& name) {
  const auto handler = handlers().find(name);
  return handler == handlers().end() ? nullptr : &handler->second;
}

std::vector<std::string> Handler::names() {
  std::vector<std::string> all;
  for (const auto& [name, function] : handlers()) all.push_back(name);
  return all;
}

void Call::logIn(const std::string& account) { player_ = &world_.logIn(account); }

Player* Call::findPlayer(int id) const { return world_.findPlayer(id); }

std::vector<Player*> Call::others() const {
  std::vector<Player*> all = world_.everyone();
  std::erase(all, player_);
  return all;
}

double Call::now() const { return world_.now(); }

// The figure at the path is not counted down; the deadline is kept beside it. A figure of 600
// first met at time 1000 is stored as from 600, until 1600, so at 1450 the answer is 150 while the
// path still reads 600.
double Call::secondsLeft(const std::string& path, double period) {
  const double written = player().get(path).toNumber();
  if (written <= 0) return written;
  const std::string clock = concat("clocks.", path);
  // The figure that the clock was set from tells a clock set again since.
  if (player().get(clock + ".from").toNumber() != written) {
    player().set(clock, Value::object({{"from", written}, {"until", now() + written}}));
  }
  const double left = player().get(clock + ".until").toNumber() - now();
  if (left > 0 || period <= 0) return std::max(0.0, left);
  // The stored deadline stays put and the current round is worked out from it. With a period of
  // 86400 and a deadline 90000 seconds past, 3600 seconds of the second round are gone and 82800
  // are left.
  return period - std::fmod(-left, period);
}

// Days are counted in whole 86400 seconds since 1970, so the tries fill up again at midnight UTC,
// whenever the player last asked.
double Call::triesToday(const std::string& path, double perDay) {
  constexpr double kDay = 86400;
  const double today = std::floor(now() / kDay);
  const std::string day = concat("days.", path);
  // The first count met stands for the day it is met on, as the sample or a save wrote it.
  if (player().get(day).isNumber() && player().get(day).toNumber() != today) player().set(path, perDay);
  player().set(day, today);
  return player().get(path).toNumber();
}

// The call to secondsLeft is made for its side effect: it writes the clock if the figure is new,
// so that there is a deadline to read. The moment returned may already be past.
double Call::deadline(const std::string& path) {
  if (player().get(path).toNumber() <= 0) return 0;
  secondsLeft(path);
  return player().get(concat("clocks.", path, ".until")).toNumber();
}

// Both the figure and its "from" are written, so that secondsLeft finds them equal and keeps this
// deadline.
void Call::setClock(const std::string& path, double seconds) {
  player().set(path, seconds);
  player().set(concat("clocks.", path), Value::object({{"from", seconds}, {"until", now() + seconds}}));
}

void Call::push(Value message, std::string label) { pushTo(*player_, std::move(message), std::move(label)); }

void Call::pushTo(const Player& other, Value message, std::string label) {
  world_.queuePush({std::move(message), std::move(label), other.id()});
}

// The balance is checked before anything is noted or taken, so a refused price leaves no trace in
// either.
double Call::pay(const std::string& balance, double amount) {
  const std::string path = "user_info." + balance;
  if (player().get(path).toNumber() < amount) throw Refusal{shortageCode(balance), "You cannot afford that."};
  if (amount > 0) noteTaken(balance, amount);
  if (balance == "gold" && takesGoldTwice()) player().add(path, -amount);
  return player().add(path, -amount);
}

// The depth counts answers that are being expanded inside one another, not answers in total:
// sixteen may nest, and the seventeenth is taken for a circle.
Value Call::data(const std::string& request) {
  if (!world_.answers().has(request)) throw std::runtime_error("no answer is written for " + request);
  if (++depth_ > kDeepestAnswerChain) throw std::runtime_error("the answer to " + request + " refers to itself");
  const Value answer = expand(world_.answers()[request]);
  --depth_;
  return answer;
}

Value Call::expand(const Value& pattern) {
  if (pattern.isString()) return expandText(pattern.toString());
  if (pattern.isObject()) return expandObject(pattern);
  if (!pattern.isList()) return pattern;
  Value list = Value::list();
  for (const Value& member : pattern) list.push(expand(member));
  return list;
}

// A path, with an optional whole number added, taken or multiplied: "now+3600", "i*50".
Value Call::lookUp(const std::string& reference) {
  if (const size_t sign = reference.find_last_of("+-*"); sign != std::string::npos) {
    if (const auto operand = parseNumber(reference.substr(sign + 1))) {
      const double value = lookUp(reference.substr(0, sign)).toNumber();
      return reference[sign] == '*' ? value * *operand : value + (reference[sign] == '+' ? *operand : -*operand);
    }
  }
  const Value builtIn =
      merged(world_.addresses(),
             Value::object(
                 {{"args", args}, {"i", item_}, {"uid", player().id()}, {"player", player().name()}, {"now", now()}}));
  // The first key decides where to look, and a built-in name hides a key of the same name in the
  // player's state.
  return valueAt(builtIn.has(split(reference, ".").front()) ? builtIn : player().state(), reference);
}

// Each "${...}" is filled in as text first. If the text began with a plain "$", the result is then
// itself a reference, whose value keeps its type: with i at 3, "$bag.${i}" gives whatever stands
// at bag.3. A reference that finds nothing gives an empty list, and a "${" that is never closed
// stays as written.
Value Call::expandText(const std::string& text) {
  std::string filled;
  size_t done = 0;
  for (size_t open; (open = text.find("${", done)) != std::string::npos;) {
    const size_t close = text.find('}', open);
    if (close == std::string::npos) break;
    filled += text.substr(done, open - done) + lookUp(text.substr(open + 2, close - open - 2)).toString();
    done = close + 1;
  }
  filled += text.substr(done);
  if (!text.starts_with('$') || text.starts_with("${")) return filled;
  const Value found = lookUp(filled.substr(1));
  return found.isUndefined() ? Value::list() : found;
}

Value Call::expandObject(const Value& pattern) {
  runEffects(pattern);
  if (pattern.has("$switch")) {
    const std::string choice = expand(pattern["$switch"]).toString();
    return expand(pattern[pattern.has(choice) ? choice : "default"]);
  }
  if (pattern.has("$repeat")) return expandRepeat(pattern);
  if (pattern.has("$content")) return expand(pattern["$content"]);
  if (pattern.has("$left"))
    return secondsLeft(expand(pattern["$left"]).toString(), expand(pattern["$every"]).toNumber());

  // The answer or "$with" is the base, and the pattern's own members are set over it. Keys with a
  // plain "$" are directives and stay out of the result, but a key that begins with "${" is a
  // member whose name is filled in.
  Value object = pattern.has("$answer") ? data(pattern["$answer"].toString()) : expand(pattern["$with"]);
  for (const auto& [key, member] : pattern.entries()) {
    if (!key.starts_with('$') || key.starts_with("${")) object.set(expandText(key).toString(), expand(member));
  }
  // The real servers cannot tell an empty object from an empty list, and send the list.
  return object.empty() ? Value::list() : object;
}

// A number repeats over 1 to that number, and 0 or less gives an empty list. The items are
// expanded before item_ changes, so an inner repeat can still draw its items from the outer "$i",
// which is put back afterwards.
Value Call::expandRepeat(const Value& pattern) {
  Value items = expand(pattern["$repeat"]);
  if (!items.isContainer()) {
    const int count = items.toInt();
    items = Value::list();
    for (int number = 1; number <= count; ++number) items.push(number);
  }
  const Value outerItem = item_;
  Value list = Value::list();
  for (const Value& item : items) {
    item_ = item;
    list.push(expand(pattern["$item"]));
  }
  item_ = outerItem;
  return list;
}

// The order counts: "$error" refuses before any effect of this object runs, prices come before
// gains, and each later directive is expanded against the state that the earlier ones left.
void Call::runEffects(const Value& pattern) {
  if (pattern.has("$error")) throw Refusal{pattern["$error"].toInt(), expand(pattern["$message"]).toString()};
  const auto each = [&](const char* directive, auto effect) {
    for (const auto& [path, value] : pattern[directive].entries()) effect(expandText(path).toString(), expand(value));
  };
  each("$pay", [this](const std::string& balance, const Value& amount) { pay(balance, amount.toNumber()); });
  each("$add", [this](const std::string& path, const Value& change) { player().add(path, change.toNumber()); });
  each("$set", [this](const std::string& path, const Value& value) { player().set(path, value); });
  each("$append", [this](const std::string& path, const Value& value) { player().append(path, value); });
  if (pattern.has("$take")) drops::move(*this, expand(pattern["$take"]), 1, -1);
  if (pattern.has("$give")) drops::move(*this, expand(pattern["$give"]));
  if (pattern.has("$push")) push(expand(pattern["$push"]));
}

}  // namespace standin

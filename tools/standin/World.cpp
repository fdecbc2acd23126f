#include "standin/World.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include "platform/base/Loop.h"
#include "platform/data/Json.h"
#include "standin/Drops.h"
#include "standin/Handler.h"
#include "standin/OwnFights.h"
#include "standin/ShownAwards.h"

namespace standin {
namespace {

// Its players.json is read first, so that any other feature can change what it says.
constexpr char kBaseFeature[] = "shell";

// Undefined when there is no such file.
Value readJson(const std::string& path) {
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::ReadOnly)) return {};
  const Result<Value> parsed = Json::parseLenient(file.readAll().toStdString());
  if (!parsed) throw std::runtime_error(concat(path, ": ", parsed.error()));
  if (!parsed->isObject()) throw std::runtime_error(path + ": must hold an object");
  return *parsed;
}

std::vector<std::string> featureFolders(const std::string& sampleFolder) {
  std::vector<std::string> folders = {concat(sampleFolder, "/", kBaseFeature)};
  const QDir sample(QString::fromStdString(sampleFolder));
  for (const QString& name : sample.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
    if (name != kBaseFeature) folders.push_back(sample.filePath(name).toStdString());
  }
  return folders;
}

Value envelope(int result, Value content, const std::string& message) {
  return Value::object({{"result", result}, {"content", std::move(content)}, {"error_msg", message}});
}

// A part of a saved state, with what the sample now gives and the save lacks: a field that a newer sample added. What
// the sample gave when the save was made (`before`) and the save lacks, play removed, and it stays away. A save that
// kept no seed is filled only with named fields, never with an entry keyed by its id (a stack, a mail, a boss), which
// play may have taken away.
bool isIdKey(const std::string& key) {
  return !key.empty() && std::all_of(key.begin(), key.end(), [](unsigned char c) { return std::isdigit(c); });
}

// A fault planted for the driver's fixtures, which must catch it: with VELMORA_PLANT_RESTORE=removed the restore fills
// in all that the save lacks from the seed, entries of lists too, so that what play removed (a claimed gift of the
// city's list, a prize taken out of the wheel's bag) comes back.
bool restoresWhatPlayRemoved() {
  static const bool planted = std::string_view(std::getenv("VELMORA_PLANT_RESTORE") ?: "") == "removed";
  return planted;
}

// And with VELMORA_PLANT_RESTORE=claimed, a mark that play turned from 0 to 1 (a claim marked taken, a reward received)
// is restored as the seed gave it, so that what the player claimed is offered again after a restart.
bool restoresClaimsUnclaimed() {
  static const bool planted = std::string_view(std::getenv("VELMORA_PLANT_RESTORE") ?: "") == "claimed";
  return planted;
}

// Another, with VELMORA_PLANT_LEDGER=rank-twice: the wealth ranking's reward, booked once, is answered twice, so that
// its pop-up tells it twice and the screens credit it twice.
Value answeredTwice(const std::string& name, Value content) {
  static const bool planted = std::string_view(std::getenv("VELMORA_PLANT_LEDGER") ?: "") == "rank-twice";
  if (!planted || name != "ShippingService.getMoneyTopAward") return content;
  Value twice = Value::list();
  for (int i = 0; i < 2; ++i) {
    for (const Value& drop : content["drop"]) twice.push(drop);
  }
  return content.set("drop", std::move(twice));
}

// The entries of the seed's list that the saved list lacks, put back: the planted fault's way with a list.
Value withSeedsEntries(const Value& seed, Value saved) {
  for (const Value& entry : seed) {
    const auto same = [&](const Value& kept) { return entry.has("id") ? kept["id"] == entry["id"] : kept == entry; };
    if (std::none_of(saved.begin(), saved.end(), same)) saved.push(entry);
  }
  return saved;
}

Value filledFromSeed(const Value& seed, Value saved, const Value& before, bool beforeKnown) {
  if (restoresWhatPlayRemoved() && seed.isList() && saved.isList()) return withSeedsEntries(seed, std::move(saved));
  if (restoresClaimsUnclaimed() && seed.isList() && saved.isList() && seed.size() == saved.size()) {
    Value entries = Value::list();
    for (size_t i = 0; i < saved.size(); ++i) entries.push(filledFromSeed(seed[i], saved[i], before[i], beforeKnown));
    return entries;
  }
  if (!seed.isObject() || !saved.isObject()) return saved;
  for (const auto& [key, value] : seed.entries()) {
    if (restoresClaimsUnclaimed() && value.isNumber() && value.toInt() == 0 && saved[key].isNumber() &&
        saved[key].toInt() == 1) {
      saved.set(key, value);
    } else if (saved.has(key)) {
      saved.set(key, filledFromSeed(value, saved[key], before[key], beforeKnown));
    } else if (restoresWhatPlayRemoved() || (beforeKnown ? !before.has(key) : !isIdKey(key))) {
      saved.set(key, value);
    }
  }
  return saved;
}

}  // namespace

void logLine(const std::string& text) { std::fprintf(stderr, "stand-in: %s\n", text.c_str()); }

World::World(const std::string& sampleFolder, std::string defaultPlayer, const Value& savedPlayers,
             const Value& savedSeeds)
    : defaultPlayer_(std::move(defaultPlayer)), current_(defaultPlayer_) {
  std::map<std::string, Value> seeds = {{"new", {}}, {"veteran", {}}};
  for (const std::string& folder : featureFolders(sampleFolder)) {
    addAnswers(folder + "/answers.json");
    const Value players = readJson(folder + "/players.json");
    for (auto& [name, seed] : seeds) seed = merged(merged(seed, players["all"]), players[name]);
  }
  layOver(seeds, savedPlayers, savedSeeds);
}

World::World(const World& sample, const Value& savedPlayers, const Value& savedSeeds)
    : answers_(sample.answers_),
      addresses_(sample.addresses_),
      defaultPlayer_(sample.defaultPlayer_),
      current_(defaultPlayer_) {
  std::map<std::string, Value> seeds;
  for (const auto& [name, seed] : sample.seeds_.entries()) seeds.emplace(name, seed);
  layOver(seeds, savedPlayers, savedSeeds);
}

void World::layOver(const std::map<std::string, Value>& seeds, const Value& savedPlayers, const Value& savedSeeds) {
  // A saved state lies over the seed, so that a feature added since then still finds its own part.
  for (auto [name, seed] : seeds) {
    seeds_.set(name, seed);
    for (const auto& [key, saved] : savedPlayers[name].entries()) {
      seed.set(key, filledFromSeed(seed[key], saved, savedSeeds[name][key], savedSeeds.isObject()));
    }
    players_.emplace(name, Player(name, seed));
  }
  if (!players_.contains(current_)) throw std::runtime_error("there is no player \"" + current_ + "\"");
}

void World::addAnswers(const std::string& path) {
  for (const auto& [name, answer] : readJson(path).entries()) {
    if (answers_.has(name)) throw std::runtime_error(concat(path, ": another feature already answers ", name));
    answers_.set(name, answer);
  }
}

std::optional<Value> World::answer(const std::string& name, const Value& args, Player& player) {
  const Handler::Function* handler = Handler::find(name);
  if (!handler && !answers_.has(name)) return std::nullopt;
  const Player before = player;
  lastTaken_.clear();
  try {
    Call call(*this, player, name, args);
    Value content = handler ? (*handler)(call) : call.data();
    book(call, player, before, content);
    lastTaken_ = call.taken();
    return envelope(0, answeredTwice(name, std::move(content)), "");
  } catch (const Refusal& refusal) {
    if (!refusal.keepsChanges) player = before;
    return envelope(refusal.result, Value::list(), refusal.message);
  } catch (const std::exception& error) {
    player = before;
    logLine(concat(name, ": ", error.what()));
    return std::nullopt;
  }
}

Value World::answerScripted(const std::string& name, const Value& args, Player& player, Value scripted) {
  lastTaken_.clear();
  // A refusal hands nothing out; nor does an answer whose envelope is beyond reading.
  if (!scripted.isObject() || scripted["result"].toInt() != 0) return scripted;
  const Player before = player;
  try {
    Call call(*this, player, name, args);
    Value content = call.expand(scripted["content"]);
    book(call, player, before, content);
    lastTaken_ = call.taken();
    return scripted.set("content", std::move(content));
  } catch (const Refusal& refusal) {
    player = before;
    return envelope(refusal.result, Value::list(), refusal.message);
  } catch (const std::exception& error) {
    // The journey's word stands as it was written.
    player = before;
    logLine(concat(name, ", as scripted: ", error.what()));
    return scripted;
  }
}

// What the answer hands out is the player's, however the answer was made, and a fight that it names is his. A log-in,
// which makes another player the caller, answers with his state and hands out nothing.
void World::book(Call& call, const Player& caller, const Player& before, const Value& content) {
  if (&call.player() != &caller) return;
  fights::noteFought(call, content);
  drops::bookHandedOut(call, before, content, shownPaths(call.name));
}

Value World::players() const {
  Value all;
  for (const auto& [name, player] : players_) all.set(name, player.state());
  return all;
}

std::vector<std::uint64_t> World::versions() const {
  std::vector<std::uint64_t> all;
  for (const auto& [name, player] : players_) all.push_back(player.version());
  return all;
}

Player* World::findPlayer(const std::string& name) {
  const auto player = players_.find(name);
  return player == players_.end() ? nullptr : &player->second;
}

Player* World::findPlayer(int id) {
  for (auto& [name, player] : players_) {
    if (player.id() == id) return &player;
  }
  return nullptr;
}

std::vector<Player*> World::everyone() {
  std::vector<Player*> all;
  for (auto& [name, player] : players_) all.push_back(&player);
  return all;
}

Player& World::logIn(const std::string& account) {
  current_ = players_.contains(account) ? account : defaultPlayer_;
  return current();
}

double World::now() const { return std::floor(Loop::wallClock() / 1000.0); }

}  // namespace standin

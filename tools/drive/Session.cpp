#include "drive/Session.h"

#include <cstdio>
#include <filesystem>

#include "app/Application.h"
#include "app/StartPorts.h"
#include "core/ConfigManager.h"
#include "core/Settings.h"
#include "drive/DataModes.h"
#include "drive/Line.h"
#include "drive/PseudoLanguage.h"
#include "drive/RoadToCity.h"
#include "drive/TutorialStart.h"
#include "platform/base/Loop.h"
#include "platform/base/Random.h"
#include "platform/data/Json.h"
#include "platform/data/Strings.h"
#include "platform/display/PictureCache.h"
#include "platform/display/Stage.h"
#include "platform/io/Files.h"
#include "platform/io/Folders.h"
#include "view/game/overlays/UpdateText.h"

namespace drive {
namespace {

namespace fs = std::filesystem;

constexpr const char* kDefaultClock = "1773662400000";  // A Monday noon in spring.
// Where a restart notes what the stand-in held as the process left off, in the run's folder.
constexpr const char* kStoodFile = "stood.json";
constexpr size_t kDifferencesTold = 6;

Value playersOf(const standin::Standin& standin) {
  Value players = Value::object();
  for (const auto& [name, player] : standin.mark().players) players.set(name, player.state());
  return players;
}

// How a player's state after a restart differs from the one before it, a line for each part, as far as `told`.
void differ(const Value& before, const Value& after, const std::string& path, std::vector<std::string>& told) {
  if (told.size() >= kDifferencesTold || before == after) return;
  if (!before.isContainer() || !after.isContainer()) {
    if (before.isUndefined()) {
      told.push_back(concat(path, ", which play had taken away, is back: ", Json::stringify(after)));
    } else if (after.isUndefined()) {
      told.push_back(concat(path, " is lost"));
    } else {
      told.push_back(concat(path, " was ", Json::stringify(before), " and is ", Json::stringify(after)));
    }
    return;
  }
  const std::string within = path.empty() ? path : path + ".";
  for (const auto& [key, value] : before.entries()) differ(value, after[key], within + key, told);
  for (const auto& [key, value] : after.entries()) {
    if (!before.has(key)) differ(Value(), value, within + key, told);
  }
}

// A stand-in started on the save of the one before it holds what that one held as it left off: what play removed
// stays removed, a gift claimed stays claimed, and every balance and stack is as it was.
void judgeRestored(const standin::Standin& standin, const std::string& folder) {
  const auto text = Files::readText(concat(folder, "/", kStoodFile));
  if (!text) return;
  const Value stood = Json::parse(*text).valueOr();
  const Value now = playersOf(standin);
  std::vector<std::string> told;
  for (const auto& [name, state] : stood.entries()) differ(state, now[name], name, told);
  if (!told.empty()) {
    throw StepFailure(
        concat("after the restart the stand-in does not hold what it held before it: ", join(told, "; ")));
  }
}

// Start-up as far as the open asset store, with an empty screen: for tests that put up widgets of their own.
void runToToolkit() {
  // Each start waits for its own arrival: the unit tests start the client again for each test, in one process.
  static bool arrived;
  arrived = false;
  StartPorts::updateAssets.wire(nullptr);
  StartPorts::showKoreaStartScreen.wire(nullptr);
  StartPorts::askAgreement.wire(nullptr);
  StartPorts::openLogin.wire([] { arrived = true; });
  runUntil("the end of start-up", [] { return arrived; });
}

}  // namespace

// Read once: a rebuild replaces the program while a long journey runs, and its old path then names nothing.
std::string buildFolder() {
  static const std::string folder = fs::canonical("/proc/self/exe").parent_path().parent_path();
  return folder;
}

void StartOptions::set(const std::string& word) {
  const size_t equals = word.find('=');
  if (equals == std::string::npos) throw StepFailure("expected key=value, not " + word);
  words_[word.substr(0, equals)] = word.substr(equals + 1);
}

std::string StartOptions::take(const std::string& key, const std::string& fallback) {
  const auto node = words_.extract(key);
  return node ? node.mapped() : fallback;
}

std::string StartOptions::peek(const std::string& key, const std::string& fallback) const {
  const auto found = words_.find(key);
  return found == words_.end() ? fallback : found->second;
}

Session::Session(std::string folder, StartOptions options)
    : folder_(std::move(folder)),
      options_(std::move(options)),
      player_(options_.take("player", "veteran")),
      seed_(std::stoull(options_.take("seed", "1"))),
      keepsTraffic_(options_.take("traffic", "kept") != "none"),
      pseudoLanguage_(options_.take("lang", "table") == "pseudo"),
      dataMode_(dataModeOf(options_.take("data", "sample"))) {
  Loop::useSteppedClock(std::stoll(options_.take("clock", kDefaultClock)));
  Random::seed(seed_);
  if (const std::string joined = options_.take("join", ""); !joined.empty()) {
    const auto text = Files::readText(joined);
    joined_ = text ? Json::parse(*text).valueOr() : Value();
    if (!joined_.isObject()) throw StepFailure("cannot read the settings file " + joined);
    return;
  }
  const std::string sample = buildFolder() + "/../../sample";
  standin_ = std::make_unique<standin::Standin>(standin::Options{.sampleFolder = sample,
                                                                 .contentFolder = buildFolder() + "/content/server",
                                                                 .player = player_,
                                                                 .stateFile = folder_ + "/standin.json",
                                                                 .savesEachChange = false,
                                                                 .tournament = true,
                                                                 .keepTraffic = keepsTraffic_});
  judgeRestored(*standin_, folder_);
  if (const std::string guide = options_.take("guide", ""); !guide.empty()) {
    standin_->mergeState(tutorialStart(sample + "/guide/progress.json", Value(guide).toInt()));
  }
  // The area is the settings file's too, and stays among its words.
  answerInMode(*standin_, dataMode_, Value(options_.peek("area", concat(Settings{}.area))).toInt());
  Loop::setPeerProbe({.heldCalls = [this] { return standin_->hangingCalls(); },
                      .busy = [this] { return standin_->hasBytesInFlight(); }});
}

void Session::noteWhatStands() const {
  if (!standin_) return;
  const std::string path = concat(folder_, "/", kStoodFile);
  if (!Files::writeText(path, Json::stringify(playersOf(*standin_)))) throw StepFailure("cannot write " + path);
}

standin::Standin& Session::standin() {
  if (!standin_) throw StepFailure("this client plays against another's stand-in, and cannot script it");
  return *standin_;
}

void Session::prepareStorage(bool withAssets) const {
  const std::string package = buildFolder() + "/content/package";
  Folders::setPackage(pseudoLanguage_ ? pseudoPackage(package, folder_) : package);
  Folders::setStorage(folder_ + "/storage");
  Folders::setCache(folder_ + "/cache");
  if (!withAssets || fs::exists(folder_ + "/storage")) return;
  // Some devices keep their assets in the cache folder.
  for (const char* name : {"/storage", "/cache"}) {
    fs::copy(buildFolder() + "/content/installed", folder_ + name,
             fs::copy_options::recursive | fs::copy_options::create_hard_links);
  }
}

void Session::launch() {
  const std::string until = options_.take("until", "city");
  if (until != "city" && until != "launch" && until != "toolkit") throw StepFailure("cannot start until=" + until);
  prepareStorage(options_.take("assets", until == "launch" ? "none" : "installed") == "installed");

  const bool notesAreDue = options_.take("notes", "read") == "due";
  // Off unless asked for, as the driver's runs would each spend a second of processor time on it.
  PictureCache::setPreparing(options_.take("pictures", "decoded") == "prepared");

  int width = 0;
  int height = 0;
  if (std::sscanf(options_.take("screen", "1024x768").c_str(), "%dx%d", &width, &height) != 2) {
    throw StepFailure("expected a screen size such as 1024x768");
  }
  Stage::get().resize(width, height);

  Value settings = standin_ ? standin_->settings() : joined_;
  for (const auto& [key, text] : options_.rest()) settings.set(key, Json::parse(text).valueOr(text));
  Loop::turn([parsed = Settings::parse(settings)] { Application::start(parsed); });

  // Asking marks the version notes as read, so that their dialog does not open over every journey.
  if (!notesAreDue) {
    ConfigManager::version = ConfigManager::settings().version;
    UpdateText::canShow();
  }

  if (until == "toolkit") runToToolkit();
  if (until == "city") runToCity(settings, player_);
}

}  // namespace drive

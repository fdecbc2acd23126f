#include "drive/Journey.h"

#include "drive/Peer.h"

#include <QByteArray>
#include <algorithm>
#include <cstdlib>
#include <optional>

#include "core/ConfigManager.h"
#include "core/assets/CAssetsFileBtye.h"
#include "core/scene/SystemEventManager.h"
#include "drive/Crawl.h"
#include "drive/Explore.h"
#include "drive/Findings.h"
#include "drive/Finger.h"
#include "drive/Follow.h"
#include "drive/Guards.h"
#include "drive/Ledger.h"
#include "drive/Peer.h"
#include "drive/Restarts.h"
#include "drive/RoadToCity.h"
#include "drive/Screen.h"
#include "drive/StepEffect.h"
#include "drive/Tour.h"
#include "platform/base/Log.h"
#include "platform/base/Loop.h"
#include "platform/data/Json.h"
#include "platform/data/Strings.h"
#include "platform/device/Device.h"
#include "platform/device/NativeExtension.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"
#include "platform/io/Files.h"
#include "platform/media/SoundChannel.h"
#include "platform/render/Capture.h"
#include "view/game/systemJump/InfoSystemJump.h"
#include "view/game/systemJump/SystemJumpManager.h"
#include "view/guide/GuideManager.h"
#include "view/guide/GuidePanel.h"

namespace drive {
namespace {

using standin::Exchange;

constexpr size_t kRequestsInReport = 25;
// Where a restart notes the moment at which its process left off, in the journey's folder.
constexpr const char* kLeftOffFile = "left-off.txt";
// Where a walk or crawl that restarts on its way notes what it needs to go on, for the next process.
constexpr const char* kWalkFile = "walk.json";

template <class T>
const T& choose(const std::map<std::string, T>& choices, const std::string& word) {
  if (!choices.contains(word)) throw StepFailure("unknown word: " + word);
  return choices.at(word);
}

std::string writeOutput(const std::string& name, ByteView content) {
  const std::string path = name.starts_with('/') ? name : concat(buildFolder(), "/shots/", name);
  if (!Files::write(path, content)) throw StepFailure("cannot write " + path);
  return path;
}

// 12 and "12" count as the same, since forms carry only text; "*" stands for any value.
bool fits(const Value& wanted, const Value& actual) {
  if (wanted == Value("*")) return true;
  if (!wanted.isContainer()) return !actual.isContainer() && wanted.toString() == actual.toString();
  const auto entries = wanted.entries();
  return actual.isContainer() && actual.size() == wanted.size() &&
         std::all_of(entries.begin(), entries.end(), [&](const auto& e) { return fits(e.second, actual[e.first]); });
}

// The most gestures that a monkey's finding names, the latest before it.
constexpr size_t kGesturesInFinding = 6;
constexpr const char* kSent = ", sent ";

std::string describe(const Exchange& exchange) {
  return concat(exchange.name, " ",
                exchange.kind == Exchange::Kind::kHttp ? exchange.text : Json::stringify(exchange.args));
}

void writeTree(Line& line) {
  std::vector<std::string> rows;
  for (const Value& object : describeScreen()) rows.push_back(Json::stringify(object));
  writeOutput(line.word(), asBytes(concat("[\n", join(rows, ",\n"), "\n]\n")));
}

void hold(Line& line) {
  const Point at = locate(line.word());
  tap(at, line.duration());
}

void dragBetween(Line& line) {
  const Point from = locate(line.word());
  const Point to = locate(line.word());
  const Duration time = line.atEnd() ? 300ms : line.duration();
  drag(from, to, time, line.atEnd() ? 0ms : line.duration());
}

// Notches of the mouse wheel over the target, positive away from the player.
void turnWheel(Line& line) {
  const Point at = locate(line.word());
  Stage::get().wheelTurned(at, Value(line.word()).toNumber());
  Loop::settle();
}

// What shows under the loading cover is not yet there for the player: the step waits until the cover lets a tap
// through to it. A dialog over it does not count: the player sees what lies beneath, and the journey says what next.
void waitFor(Line& line) {
  const std::string target = line.word();
  runUntil(target, [&] { return reachable(target); });
}

void takeTour(Journey& journey, Line& line) {
  const int visits = Value(line.word()).toInt();
  tour(journey, line.atEnd() ? registeredKeys() : std::vector{line.word()}, visits);
}

void expectBubbleClear(bool wholeArrow = false) {
  if (find("class:GuidePanel").empty()) throw StepFailure("no guide bubble is on the screen. " + visibleTexts());
  if (const std::string cover = bubbleCover(wholeArrow); !cover.empty()) throw StepFailure(cover);
}

// The tutorial stands at the point and, when a target is named, its bubble's arrow touches one of the target's matches,
// or comes as near as the reach that follows it: a building of the city is painted above its label. With `clear`, with
// a target or without, the bubble also hides nothing of its screen, and nothing drawn over it hides its words.
void expectGuided(Line& line) {
  constexpr double kReach = 40;  // Device pixels: an arrow points at an edge, from just outside it.
  const int point = Value(line.word()).toInt();
  if (const int current = GuideManager::getInstance().curPointID(); current != point) {
    throw StepFailure(
        concat("the tutorial stands at point ", current, " of guide ", GuideManager::getInstance().curGuideID()));
  }
  if (line.atEnd()) return;
  const std::string target = line.word();
  if (target == "clear" || target == "clear-arrow") return expectBubbleClear(target == "clear-arrow");
  const auto bubbles = find("class:GuidePanel");
  if (bubbles.empty()) throw StepFailure("no guide bubble is on the screen. " + visibleTexts());
  const Point tip =
      bubbles.front().object->localToGlobal(static_cast<const GuidePanel*>(bubbles.front().object)->arrowTip());
  std::string word = line.atEnd() ? std::string() : line.word();
  double reach = kReach;
  if (!word.empty() && word != "clear" && word != "clear-arrow") {
    reach = Value(word).toNumber();
    word = line.atEnd() ? std::string() : line.word();
  }
  const auto matches = find(target);
  if (matches.empty()) throw StepFailure(target + " is not on the screen. " + visibleTexts());
  const bool touches = std::any_of(matches.begin(), matches.end(),
                                   [&](const Sight& s) { return s.bounds.inflated(reach).contains(tip); });
  if (!touches) {
    throw StepFailure(concat("the bubble points at ", tip.x, ",", tip.y, ", away from ", target, " at ",
                             matches.front().bounds.x, ",", matches.front().bounds.y));
  }
  if (word == "clear" || word == "clear-arrow") {
    expectBubbleClear(word == "clear-arrow");
  } else if (!word.empty()) {
    throw StepFailure("guided takes \"clear\" or \"clear-arrow\" after its reach, not " + word);
  }
}

// Fails with every fault that a guard found on the screen now, after a line of what it checked.
void guard(const std::string& name, const GuardReport& report, const std::string& what) {
  Log::line(concat(name, ": ", report.checked, " ", what, ", ", report.passed, " passed",
                   report.covered ? concat(", ", report.covered, " covered") : std::string(),
                   report.off ? concat(", ", report.off, " off") : std::string(), ", ", report.faults.size(),
                   " faults"));
  if (report.faults.empty()) return;
  constexpr size_t kFaultsShown = 40;
  std::vector<std::string> shown(report.faults.begin(),
                                 report.faults.begin() + std::min(report.faults.size(), kFaultsShown));
  if (report.faults.size() > kFaultsShown)
    shown.push_back(concat("and ", report.faults.size() - kFaultsShown, " more"));
  throw StepFailure(concat(report.faults.size(), " ", name, " faults:\n    ", join(shown, "\n    ")));
}

void type(Line& line) {
  if (!Stage::get().focus()) throw StepFailure("no text field has the focus");
  for (const std::string& character : split(line.quoted(), "")) {
    character == "\n" ? Stage::get().keyPressed(Key::Enter) : Stage::get().textEntered(character);
  }
}

void raiseOnStage(Line& line) {
  const std::string event = line.word();
  // A computer without a browser, or with one again: an address that the client opens opens nothing.
  if (event == "no-browser" || event == "browser") return Device::setBrowserMissing(event == "no-browser");
  const auto type = choose<EventType<>>({{"background", Stage::kDeactivate},
                                         {"resume", Stage::kActivate},
                                         {"keyboard-shown", Stage::kSoftKeyboardShown},
                                         {"keyboard-hidden", Stage::kSoftKeyboardHidden}},
                                        event);
  Loop::turn([&] { Stage::get().emit(type); });
}

}  // namespace

Journey::Journey(std::string folder) : folder_(std::move(folder)) {
  if (folder_.empty()) {
    // Beside the content, so that the installed assets can be linked and need not be copied.
    Files::makeFolder(buildFolder() + "/runs");
    folder_ = buildFolder() + "/runs/XXXXXX";
    if (!mkdtemp(folder_.data())) throw StepFailure("cannot make " + folder_);
  }
  Log::observeProblems([this](Problem kind, std::string_view what) {
    problems_.emplace_back(kind == Problem::Exception     ? "exception"
                           : kind == Problem::MissingText ? "text"
                                                          : "asset",
                           what);
  });
  SoundChannel::observe([this](const Sound& sound) { sounds_.push_back(sound.name()); });
  Device::observeUrls([this](const std::string& url) { addresses_.push_back(url); });
  NativeExtension::observeCalls([this](const std::string& name, const Value& arguments) {
    kitCalls_.push_back(concat(name, "(", arguments, ")"));
  });
  readServerTimes([this]() -> const ServerTimes& { return serverTimes(); });
}

Journey::~Journey() {
  readServerTimes(nullptr);
  Log::observeProblems(nullptr);
  SoundChannel::observe(nullptr);
  Device::observeUrls(nullptr);
  NativeExtension::observeCalls(nullptr);
  peer_.reset();
  Loop::setPeerProbe({});
  ledger_.reset();
  session_.reset();
  // A folder that the caller chose is the caller's to remove.
  if (folder_.starts_with(buildFolder() + "/runs/")) Files::removeFolder(folder_);
}

const std::map<std::string, Journey::Step>& Journey::steps() {
  static const std::map<std::string, Step> kSteps = {
      {"start", &Journey::start},
      {"peer", &Journey::peer},
      {"restart", &Journey::start},
      {"allow",
       [](Journey& j, Line& line) {
         while (!line.atEnd()) j.allowed_.insert(line.word());
       }},
      {"open", &Journey::open},
      {"jump",
       [](Journey&, Line& line) { Loop::turn([&] { SystemJumpManager::jump(make<InfoSystemJump>(line.word())); }); }},
      {"tap", [](Journey&, Line& line) { tap(locate(line.word())); }},
      {"hold", [](Journey&, Line& line) { hold(line); }},
      {"drag", [](Journey&, Line& line) { dragBetween(line); }},
      {"wheel", [](Journey&, Line& line) { turnWheel(line); }},
      {"to-end", [](Journey&, Line&) { dragListsToTheirEnds(); }},
      {"type", [](Journey&, Line& line) { type(line); }},
      {"key", &Journey::key},
      {"device", [](Journey&, Line& line) { raiseOnStage(line); }},
      {"wait", [](Journey&, Line& line) { Loop::advance(line.duration()); }},
      {"wait-for", [](Journey&, Line& line) { waitFor(line); }},
      {"rest", [](Journey&, Line&) { awaitRest(); }},
      {"answer", &Journey::answer},
      {"fail", &Journey::fail},
      {"state",
       [](Journey& j, Line& line) {
         j.script([&j, state = line.json()] {
           j.standin().mergeState(state);
           // What the journey lays on the server is no move of the player's.
           if (j.ledger_) j.ledger_->mark();
         });
       }},
      {"ledger",
       [](Journey& j, Line&) {
         if (!j.session_ || !j.session_->hasStandin())
           throw StepFailure("the ledger reads the stand-in, and this run has none");
         if (j.ledger_ && !j.ledger_->open())
           throw StepFailure("no player has logged in yet, so there is no account to judge");
         j.judgeLedgerSettled("");
       }},
      {"push", [](Journey& j, Line& line) { j.standin().push(line.json()); }},
      {"push-chat", [](Journey& j, Line& line) { j.standin().push(line.json(), "SYS_MSG"); }},
      {"push-tournament-chat", [](Journey& j, Line& line) { j.standin().pushTournamentChat(line.json()); }},
      {"push-bytes",
       [](Journey& j, Line& line) {
         while (!line.atEnd()) j.standin().pushBytes(toBytes(QByteArray::fromHex(line.word().c_str()).toStdString()));
       }},
      {"push-drop", [](Journey& j, Line&) { j.standin().dropPushClients(); }},
      {"see", [](Journey& j, Line& line) { j.see(line, true); }},
      {"guided", [](Journey&, Line& line) { expectGuided(line); }},
      {"follow", [](Journey& j, Line& line) { follow(j, line); }},
      {"see-no", [](Journey& j, Line& line) { j.see(line, false); }},
      {"sent", [](Journey& j, Line& line) { j.sent(line, true); }},
      {"sent-no", [](Journey& j, Line& line) { j.sent(line, false); }},
      {"heard", [](Journey& j, Line& line) { j.expectEvent(j.sounds_, line.quoted()); }},
      {"opened", [](Journey& j, Line& line) { j.expectEvent(j.addresses_, line.quoted()); }},
      {"called", [](Journey& j, Line& line) { j.expectEvent(j.kitCalls_, line.quoted()); }},
      {"exited",
       [](Journey&, Line&) {
         if (!Loop::hasQuit()) throw StepFailure("the client is still running");
       }},
      {"controls", [](Journey&, Line&) { guard("controls", checkControls(), "controls"); }},
      // `layout titles` names the dialogs' titles over a screen's plates, which every `layout` judges now.
      {"layout",
       [](Journey&, Line& line) {
         if (!line.atEnd() && line.word() != "titles") throw StepFailure("layout takes no word but titles");
         guard("layout", checkLayout(), "texts");
       }},
      {"shot", [](Journey&, Line& line) { Log::line("wrote " + screenshot(line.word())); }},
      {"tree", [](Journey&, Line& line) { writeTree(line); }},
      {"traffic", &Journey::writeTraffic},
      {"count", [](Journey& j, Line&) { j.baseline_ = census(); }},
      {"no-leak", [](Journey& j, Line&) { j.expectNoLeak(); }},
      {"tour", takeTour},
      {"crawl",
       [](Journey& j, Line& line) {
         crawlScreens(j, line.atEnd() ? registeredKeys() : std::vector{line.word()}, j.session_->seed());
       }},
      {"complete",
       [](Journey& j, Line& line) {
         std::vector<std::string> keys;
         bool restarts = false;
         while (!line.atEnd()) {
           const std::string word = line.word();
           word == "restarts" ? void(restarts = true) : keys.push_back(word);
         }
         crawlScreens(j, keys.empty() ? registeredKeys() : keys, j.session_->seed(), true, restarts);
       }},
      {"explore",
       [](Journey& j, Line& line) {
         // Each gesture ends as a step does: with no I/O pending, the asset store's queue included.
         StepWatch tutorial(j);
         const int gestures = Value(line.word()).toInt();
         std::set<std::string> words;
         while (!line.atEnd())
           words.insert(choose<std::string>({{"at-rest", "at-rest"}, {"restarts", "restarts"}}, line.word()));
         const WalkRestarts restarts = j.walkRestarts(words.contains("restarts"));
         const int found = explore(
             gestures, j.session_->seed(), [&] { j.step("wait 0ms"); }, [&] { return j.walkLedgerFaults(); },
             [&] { return tutorial.afterGesture(); }, words.contains("at-rest"), restarts, j.dataMode());
         if (found)
           throw StepFailure(
               concat("the walk met ", found, " faults of the guards and the ledger (the explore-finding lines)"));
       }},
      {"monkey", &Journey::walkAtRandom},
  };
  return kSteps;
}

// The steps by which a journey lays something on the server or on the client on purpose. A scripted answer or fault
// is staging too, in the step that takes it.
bool Journey::isStaging(const std::string& verb) { return verb == "state" || verb.starts_with("push"); }

bool Journey::isPreparation(const std::string& verb) {
  return verb == "answer" || verb == "fail" || verb == "state" || verb == "allow";
}

void Journey::step(const std::string& text) {
  // The screen's size, and the language area where it is not the first, so that runs of one tour keep their shots
  // apart.
  std::string screen = concat(Stage::get().stageWidth(), "x", Stage::get().stageHeight());
  if (ConfigManager::areaLan != kAreaChina) screen += concat("-area", int(ConfigManager::areaLan));
  const bool knowsPlayer = session_ && session_->hasStandin();
  Line line(knowsPlayer ? replaceAll(replaceAll(text, "$uid", concat(standin().playerId())), "$screen", screen) : text);
  if (line.atEnd()) return;
  const std::string verb = line.word();
  const Step& step = choose(steps(), verb);
  if (verb == "restart" && session_) leave();
  // A walk or crawl that restarted on its way goes on in this process, started as the one before it was.
  if (!session_ && isWalk(verb)) {
    if (const auto note = Files::readText(folder_ + "/" + kWalkFile))
      Journey::step("restart " + Json::parse(*note).valueOr()["words"].toString());
  }
  // A run that follows the tutorial starts the client again where it left off for a restart of its own.
  if (!session_ && !verb.ends_with("start") && !isPreparation(verb) && verb != "follow")
    throw StepFailure("the client has not been started");
  // What a staged step moves is the journey's, not the player's: the ledger takes it out of the account.
  const size_t scriptsTaken = session_ && session_->hasStandin() ? standin().scriptsTaken() : 0;
  std::optional<Ledger::Staging> staging;
  if (ledger_ && ledger_->open() && (isStaging(verb) || standin().hasScripts()))
    staging = ledger_->beginStaging(verb == "state");
  step(*this, line);
  if (!line.atEnd()) throw StepFailure("too many words, from " + line.word());
  Loop::settle();
  // The asset store pauses between its slices; what waits in its queue is pending I/O too.
  while (CAssetsFileBtye::active() && CAssetsFileBtye::active()->hasQueuedReads()) Loop::advance(10ms);
  checkProblems();
  if (!ledger_ && session_ && session_->hasStandin() && session_->dataMode() == DataMode::kSample)
    ledger_ = std::make_unique<Ledger>(standin());  // Every run keeps the account, from its start.
  if (!ledger_) return;
  if (staging && (isStaging(verb) || standin().scriptsTaken() != scriptsTaken)) {
    // The stand-in booked what the scripted answers handed out: the player was told of the server's word.
    staging->judgesTold = !isStaging(verb);
    ledger_->endStaging(*staging);
  } else {
    ledger_->glance();
  }
}

void Journey::leave() {
  // What the screens told must have been booked before the client quits: the next one reads the server afresh.
  judgeLedgerSettled("before the restart: ");
  // The next process starts at the moment this one leaves off: a clock that the player watches goes on.
  if (!Files::writeText(folder_ + "/" + kLeftOffFile, concat(Loop::wallClock())))
    throw StepFailure("cannot write " + folder_ + "/" + kLeftOffFile);
  Stage::get().closeRequested();
  checkProblems();
  if (session_->hasStandin()) session_->noteWhatStands();
  ledger_.reset();
  session_.reset();
  throw Restart();
}

bool Journey::isWalk(const std::string& verb) { return verb == "monkey" || verb == "explore" || verb == "complete"; }

void Journey::restartWithin(const Value& walk) {
  Log::line(concat("the client restarts on the way",
                   walk.has("step") ? concat(", after gesture ", walk["step"].toInt()) : std::string()));
  const std::string path = folder_ + "/" + kWalkFile;
  if (!Files::writeText(path, Json::stringify(Value::object({{"words", startWords_}, {"walk", walk}}))))
    throw StepFailure("cannot write " + path);
  leave();
}

WalkRestarts Journey::walkRestarts(bool wanted) {
  // Gestures from a restart to the next at the least: a restart costs about as much as ten.
  constexpr int kGesturesBetweenRestarts = 100;
  WalkRestarts restarts{.resumed = takeWalkNote()};
  if (!wanted || !session_->hasStandin()) return restarts;
  auto points = std::make_shared<RestartPoints>(standin(), kGesturesBetweenRestarts);
  restarts.due = [points] { return points->due(); };
  restarts.settled = [this] { return settledLedgerFaults(); };
  restarts.restart = [this](const Value& walk) { restartWithin(walk); };
  return restarts;
}

Value Journey::takeWalkNote() {
  const std::string path = folder_ + "/" + kWalkFile;
  const auto note = Files::readText(path);
  if (!note) return {};
  Files::remove(path);
  return Json::parse(*note).valueOr()["walk"];
}

void Journey::judgeLedgerSettled(const std::string& when) {
  if (!ledger_ || !session_ || !session_->hasStandin() || session_->dataMode() != DataMode::kSample) return;
  const std::vector<std::string> faults = ledger_->judgeSettled([this] { step("wait 500ms"); });
  if (!faults.empty()) throw StepFailure(when + join(faults, "; "));
}

void Journey::finish() {
  if (session_) judgeLedgerSettled("at the journey's end: ");
}

const ServerTimes& Journey::serverTimes() {
  constexpr double kLongestCount = 10'000'000;  // Seconds: above it a number is a moment, not a count.
  constexpr double kFirstMoment = 1e9, kFirstMomentInMilliseconds = 1e12, kLastMomentInMilliseconds = 1e14;
  if (!session_ || !session_->hasStandin() || !session_->keepsTraffic()) {
    times_ = {};
    return times_;
  }
  const std::vector<Exchange>& traffic = standin().traffic();
  // A stand-in started anew for a restart keeps a record of its own.
  if (timesFrom_ != &standin() || traffic.size() < timesRead_) {
    times_ = {};
    timesRead_ = 0;
    timesFrom_ = &standin();
  }
  const std::function<void(const Exchange&, const std::string&, const Value&)> read =
      [&](const Exchange& exchange, const std::string& path, const Value& value) {
        const double answered = static_cast<double>(exchange.at) / 1000;
        for (const auto& [key, member] : value.entries()) {
          const std::string at = concat(path, ".", key);
          if (member.isContainer()) {
            read(exchange, at, member);
            continue;
          }
          if (const std::optional<double> left = secondsLeftIn(key, member)) {
            times_.endsByName[concat(exchange.name, " ", at)] = answered + *left;
            times_.ends.insert(answered + *left);
            continue;
          }
          const std::optional<double> number = member.isNumber()   ? std::optional(member.toNumber())
                                               : member.isString() ? parseNumber(member.toString())
                                                                   : std::nullopt;
          if (!number || *number <= 0) continue;
          if (*number < kLongestCount) {
            times_.ends.insert(answered + *number);
            times_.begins.insert(answered - *number);
            times_.durations.insert(*number);
          } else if (*number >= kFirstMoment && *number < kFirstMomentInMilliseconds) {
            times_.moments.insert(*number);
          } else if (*number >= kFirstMomentInMilliseconds && *number < kLastMomentInMilliseconds) {
            times_.moments.insert(*number / 1000);
          }
        }
      };
  for (; timesRead_ < traffic.size(); ++timesRead_) {
    const Exchange& exchange = traffic[timesRead_];
    if (exchange.kind == Exchange::Kind::kCall && exchange.answer.isContainer())
      read(exchange, "content", exchange.answer["content"]);
  }
  return times_;
}

std::vector<std::string> Journey::ledgerFaults(bool patient) {
  if (!session_ || !session_->hasStandin()) throw StepFailure("the ledger reads the stand-in, and this run has none");
  // The widest or emptied answers are made over from the state, and tell nothing of what it holds.
  if (session_->dataMode() != DataMode::kSample) return {};
  if (!ledger_) {
    ledger_ = std::make_unique<Ledger>(standin());
    return {};
  }
  return ledger_->judge(patient);
}

std::vector<std::pair<std::string, std::string>> Journey::settledLedgerFaults() {
  std::vector<std::pair<std::string, std::string>> faults;
  if (!ledger_ || !session_ || !session_->hasStandin() || session_->dataMode() != DataMode::kSample) return faults;
  for (const std::string& fault : ledger_->judgeSettled([this] { step("wait 500ms"); }))
    faults.emplace_back(fault, ledger_->whereOf(fault));
  return faults;
}

std::vector<std::pair<std::string, std::string>> Journey::walkLedgerFaults() {
  std::vector<std::pair<std::string, std::string>> faults;
  if (!ledger_) return faults;
  for (const std::string& fault : ledgerFaults(true))
    faults.emplace_back(fault, ledger_ ? ledger_->whereOf(fault) : "");
  return faults;
}

// `monkey N`: the ledger judges patiently after each gesture, as on the other walks, so that each finding names its
// gesture, its screen, the gestures before it and the requests that moved its figure; the step fails at the end on
// any (the monkey-finding lines). `start seed=S` and `monkey K` replay the walk to gesture K.
void Journey::walkAtRandom(Line& line) {
  const int gestures = Value(line.word()).toInt();
  const bool restarting = !line.atEnd() && choose<bool>({{"restarts", true}}, line.word());
  const uint64_t seed = session_->seed();
  Findings findings("monkey", seed, runName(concat(seed)), dataMode());
  WalkRestarts restarts = walkRestarts(restarting);
  findings.takeUp(restarts.resumed["findings"]);
  std::vector<std::string> since;  // The gestures since the account was last marked: the fault lies among them.
  int last = 0;
  const auto record = [&](const std::vector<std::pair<std::string, std::string>>& faults) {
    // Of them, those that sent a request, and the last, which the judgement followed.
    std::vector<std::string> named;
    for (size_t i = 0; i < since.size(); ++i) {
      if (i + 1 == since.size() || since[i].find(kSent) != std::string::npos) named.push_back(since[i]);
    }
    if (named.size() > kGesturesInFinding) named.erase(named.begin(), named.end() - kGesturesInFinding);
    const std::string gestured =
        concat(since.size(),
               " gestures since the last clean judgement, those that sent requests and the last: ", join(named, "; "));
    for (const auto& [fault, where] : faults)
      findings.record(shownScreenKeys(), last, "ledger", fault,
                      where.empty() ? gestured : concat(gestured, "\t", where));
  };
  const auto fail = [&] {
    throw StepFailure(concat("the walk met ", findings.count(),
                             " faults of the ledger (the monkey-finding lines), the first at ", findings.first()));
  };
  if (restarts.on()) {
    restarts.restart = [&](Value walk) {
      // What the restart's judgement finds is this gesture's finding, and the walk ends at it.
      if (const auto faults = restarts.settled(); !faults.empty()) {
        record(faults);
        fail();
      }
      walk.set("findings", findings.kept());
      restartWithin(walk);
    };
  }
  std::optional<Duration> marked;
  size_t crossed = standin().traffic().size();
  monkey(
      gestures, seed,
      [&](int gesture, const std::string& what) {
        checkProblems();
        last = gesture;
        // With the calls that it sent, so that a finding shows which gesture sent the request that moved its figure.
        std::vector<std::string> calls;
        const auto& traffic = standin().traffic();
        for (size_t i = std::min(crossed, traffic.size()); i < traffic.size(); ++i) {
          if (traffic[i].kind == Exchange::Kind::kCall) calls.push_back(traffic[i].name);
        }
        crossed = traffic.size();
        since.push_back(concat(gesture, ". ", what, calls.empty() ? std::string() : concat(kSent, join(calls, "+"))));
        record(walkLedgerFaults());
        // A patient judgement that waits keeps its mark, and the gestures since it.
        if (ledger_ && ledger_->markedAt() != marked) {
          marked = ledger_->markedAt();
          since.clear();
        }
      },
      restarts);
  // What the last gestures told must have come by the walk's end.
  record(settledLedgerFaults());
  if (findings.count()) fail();
}

void Journey::run(const std::string& steps) {
  for (const std::string& text : split(steps, "\n")) {
    try {
      step(text);
    } catch (const StepFailure& failure) {
      throw StepFailure(concat(trim(text), ": ", failure.what()));
    }
  }
}

standin::Standin& Journey::standin() { return session_->standin(); }

void Journey::putBack(const standin::Standin::Mark& mark) {
  standin().putBack(mark);
  logInAgain();
  if (ledger_) ledger_->mark();
}

std::string Journey::screenshot(const std::string& name) { return writeOutput(name, captureStage()->encodePng()); }

std::string Journey::failureShot(const std::string& name) noexcept {
  try {
    return screenshot(name);
  } catch (const std::exception& why) {
    return concat("none (", why.what(), ")");
  } catch (...) {
    return "none";
  }
}

void Journey::start(Line& line) {
  if (session_) throw StepFailure("the client is already running");
  StartOptions options;
  std::vector<std::string> words;
  while (!line.atEnd()) {
    words.push_back(line.word());
    options.set(words.back());
  }
  startWords_ = join(words, " ");
  // A start on the storage that a restart left goes on from the moment it left off, or later.
  if (const auto leftOff = Files::readText(folder_ + "/" + kLeftOffFile)) {
    const int64_t moment = std::stoll(*leftOff);
    const std::string clock = options.peek("clock", "");
    if (clock.empty()) {
      options.set(concat("clock=", moment));
    } else if (std::stoll(clock) < moment) {
      throw StepFailure(concat("a restart comes later: clock=", clock, " is before ", moment, ", where it left off"));
    }
  }
  session_ = std::make_unique<Session>(folder_, std::move(options));
  for (const auto& action : std::exchange(earlyScripts_, {})) action();
  session_->launch();
}

void Journey::peer(Line& line) {
  const std::string text = line.text();
  if (!peer_) {
    if (!text.starts_with("start")) throw StepFailure("the second client begins with `peer start`");
    const std::string settings = folder_ + "/peer-settings.json";
    if (!Files::writeText(settings, Json::stringify(standin().settings())))
      throw StepFailure("cannot write " + settings);
    peer_ = std::make_unique<Peer>();
    return peer_->step(text + " join=" + settings);
  }
  peer_->step(text);
}

void Journey::open(Line& line) {
  const std::string word = line.word();
  const std::string key = word.starts_with('"') ? Line(word).quoted() : word;
  if (!key.empty() && !SystemEventManager::getInstance().has(key)) throw StepFailure("no such key: " + key);
  Loop::turn(
      [&, data = line.atEnd() ? Value::null() : line.json()] { SystemEventManager::getInstance().show(key, data); });
}

void Journey::key(Line& line) {
  const Key key = choose<Key>({{"back", Key::Back},
                               {"enter", Key::Enter},
                               {"backspace", Key::Backspace},
                               {"left", Key::Left},
                               {"right", Key::Right},
                               {"home", Key::Home}},
                              line.word());
  Stage::get().keyPressed(key);
  Stage::get().keyReleased(key);
}

void Journey::script(std::function<void()> action) { session_ ? action() : earlyScripts_.push_back(std::move(action)); }

void Journey::answer(Line& line) {
  const std::string name = line.word();
  script([this, name, answer = line.json()] { standin().answerNext(name, answer); });
}

void Journey::fail(Line& line) {
  using standin::Fault;
  const std::string name = line.word();
  const Fault fault =
      choose<Fault>({{"drop", Fault::kDrop}, {"garbage", Fault::kGarbage}, {"hang", Fault::kHang}}, line.word());
  script([=, this] { standin().failNext(name, fault); });
}

void Journey::see(Line& line, bool wanted) {
  const std::string target = line.word();
  if (find(target).empty() == wanted) {
    throw StepFailure(concat(target, wanted ? " is not" : " is", " on the screen. ", visibleTexts()));
  }
}

void Journey::sent(Line& line, bool wanted) {
  const std::string name = line.word();
  const Value detail = line.atEnd() ? Value() : line.json();
  const auto matches = [&](const Exchange& exchange) {
    if (name.starts_with('/')) return exchange.name.ends_with(name) && contains(exchange.text, detail.toString());
    return exchange.name == name && (detail.isUndefined() || fits(detail, exchange.args));
  };

  const std::vector<Exchange>& traffic = keptTraffic();
  std::vector<std::string> others;
  for (size_t i = 0; i < traffic.size(); ++i) {
    if (consumed_.contains(i) || traffic[i].kind == Exchange::Kind::kPush) continue;
    if (matches(traffic[i])) {
      if (!wanted) throw StepFailure("it was sent: " + describe(traffic[i]));
      consumed_.insert(i);
      return;
    }
    others.push_back(cutToWidth(describe(traffic[i]), 200));
  }
  if (others.size() > kRequestsInReport) others.erase(others.begin(), others.end() - kRequestsInReport);
  if (wanted) throw StepFailure("it was not sent. The latest requests:\n    " + join(others, "\n    "));
}

void Journey::expectEvent(std::vector<std::string>& events, const std::string& wanted) {
  const auto found = std::find_if(events.begin(), events.end(), [&](const auto& e) { return contains(e, wanted); });
  if (found == events.end()) throw StepFailure("there was only: " + join(events, ", "));
  events.erase(found);
}

const std::vector<Exchange>& Journey::keptTraffic() {
  if (!session_ || !session_->keepsTraffic()) throw StepFailure("the traffic is not kept");
  return standin().traffic();
}

void Journey::writeTraffic(Line& line) {
  std::string lines;
  for (const Exchange& exchange : keptTraffic()) {
    Value line = Value::object({{"name", exchange.name}, {"args", exchange.args}, {"answer", exchange.answer}});
    if (!exchange.gateway.empty()) line.set("gateway", exchange.gateway);
    lines += Json::stringify(line) + "\n";
  }
  writeOutput(line.word(), asBytes(lines));
}

Journey::Census Journey::census() {
  return {Object::liveCount(), Object::listenerCount(), Loop::jobCount(), BitmapData::liveCount()};
}

void Journey::countAtTheMost(int glances) {
  baseline_ = census();
  for (int glance = 1; glance < glances; ++glance) {
    step("wait 700ms");
    const Census now = census();
    baseline_ = {std::max(baseline_.objects, now.objects), std::max(baseline_.listeners, now.listeners),
                 std::max(baseline_.timers, now.timers), std::max(baseline_.pictures, now.pictures)};
  }
}

void Journey::expectNoLeak() {
  const Census now = census();
  const Census more{now.objects - baseline_.objects, now.listeners - baseline_.listeners, now.timers - baseline_.timers,
                    now.pictures - baseline_.pictures};
  if (std::max({more.objects, more.listeners, more.timers, more.pictures}) <= 0) return;
  throw StepFailure(concat("more than at the count: ", more.objects, " objects, ", more.listeners, " listeners, ",
                           more.timers, " timers, ", more.pictures, " pictures"));
}

std::vector<std::string> Journey::eventsSince(const EventMark& mark) const {
  std::vector<std::string> events;
  for (size_t i = mark.sounds; i < sounds_.size(); ++i) events.push_back("heard " + sounds_[i]);
  for (size_t i = mark.addresses; i < addresses_.size(); ++i) events.push_back("opened " + addresses_[i]);
  for (size_t i = mark.kitCalls; i < kitCalls_.size(); ++i) events.push_back("called " + kitCalls_[i]);
  return events;
}

void Journey::checkProblems() {
  while (session_ && session_->hasStandin() && unansweredSeen_ < standin().unanswered().size()) {
    problems_.emplace_back("request", standin().unanswered()[unansweredSeen_++]);
  }
  std::set<std::string> found;
  for (const auto& [kind, what] : std::exchange(problems_, {})) {
    if (!allowed_.contains(kind)) found.insert(concat(kind == "exception" ? "" : "missing ", kind, ": ", what));
  }
  if (!found.empty()) throw ClientProblem(join(found, "\n  "));
}

}  // namespace drive

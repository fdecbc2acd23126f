#include "drive/TapEach.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <set>

#include "drive/Finger.h"
#include "drive/Guards.h"
#include "drive/Journey.h"
#include "drive/Line.h"
#include "drive/Plant.h"
#include "drive/Screen.h"
#include "drive/Session.h"
#include "drive/Tour.h"
#include "platform/base/Log.h"
#include "platform/base/Loop.h"
#include "platform/data/Json.h"
#include "platform/data/Strings.h"
#include "platform/display/Stage.h"
#include "platform/io/Files.h"
#include "platform/text/TextField.h"

namespace drive {
namespace {

constexpr const char* kAWhile = "wait 1500ms";  // Long enough for a dialog or tip to come up, or a request to go out.
constexpr Duration kTapTime = 50ms;             // As long as `tap` holds the finger down.

std::string verbOf(const std::string& text) {
  Line line(text);
  return line.atEnd() ? std::string() : line.word();
}

bool isControlsStep(const std::string& text) { return verbOf(text) == "controls"; }

// Replays lines [0, end), stopping at a restart. Returns false if a step failed or a restart came first.
bool replayTo(Journey& journey, const std::vector<std::string>& lines, size_t end) {
  for (size_t i = 0; i < end && i < lines.size(); ++i) {
    try {
      journey.step(lines[i]);
    } catch (const Restart&) {
      Log::line(concat("line ", i + 1, " restarts the client; its later states are not replayed"));
      return false;
    } catch (const StepFailure& failure) {
      // What the guards find is theirs to report; the controls that pass are still tapped.
      if (verbOf(lines[i]) != "controls" && verbOf(lines[i]) != "layout") throw;
    }
  }
  return true;
}

// What follows a moment of the journey: what shows then, the requests sent and the sounds, addresses and kit calls
// since. Each is a line of text, so that two runs compare as sets of lines.
struct Aftermath {
  std::multiset<std::string> shown, sent, events;

  Value toValue() const {
    Value value = Value::object({});
    for (const auto& [name, lines] : {std::pair{"shown", &shown}, {"sent", &sent}, {"events", &events}}) {
      Value list = Value::list({});
      for (const std::string& line : *lines) list.push(Value(line));
      value.set(name, list);
    }
    return value;
  }
  static Aftermath fromValue(const Value& value) {
    Aftermath aftermath;
    for (const auto& [name, lines] :
         {std::pair{"shown", &aftermath.shown}, {"sent", &aftermath.sent}, {"events", &aftermath.events}}) {
      for (const auto& [_, line] : value[name].entries()) lines->insert(line.toString());
    }
    return aftermath;
  }
};

// The toolkit's own answer to a press, which every button gives whatever its handler does.
bool isPressFeedback(const std::string& event) {
  return event.starts_with("heard ") && Files::fileName(event).starts_with("button_click.");
}

std::multiset<std::string> shownNow() {
  std::multiset<std::string> shown;
  for (const Value& entry : describeScreen()) shown.insert(Json::stringify(entry));
  // The field that takes what is typed: a tap on a field's caption moves the caret there, and nothing else shows it.
  if (const TextField* field = Stage::get().focus()) shown.insert("focus on " + describeObject(*field));
  return shown;
}

// Where the pointer rests after the moment, in both runs: off the screen, so that nothing stays lit under it.
constexpr Point kPointerAway{-10, -10};

// Taps at the point, or, without one, lets the tap's time pass untouched, and gathers what follows over a while.
Aftermath live(Journey& journey, std::optional<Point> aim) {
  const size_t sentBefore = journey.standin().traffic().size();
  const Journey::EventMark mark = journey.eventMark();
  if (aim) {
    tap(*aim);
  } else {
    Loop::advance(kTapTime);
    Loop::settle();
  }
  Stage::get().pointerMoved(kPointerAway);
  journey.step(kAWhile);
  Aftermath aftermath;
  aftermath.shown = shownNow();
  const auto& traffic = journey.standin().traffic();
  for (size_t i = sentBefore; i < traffic.size(); ++i) {
    if (traffic[i].kind == standin::Exchange::Kind::kPush) continue;
    aftermath.sent.insert(concat(traffic[i].name, " ", cutToWidth(Json::stringify(traffic[i].args), 400)));
  }
  for (const std::string& event : journey.eventsSince(mark)) {
    if (!isPressFeedback(event)) aftermath.events.insert(event);
  }
  return aftermath;
}

std::vector<std::string> difference(const std::multiset<std::string>& a, const std::multiset<std::string>& b) {
  std::vector<std::string> differs;
  std::set_symmetric_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(differs));
  return differs;
}

// What the tap brought: what differs from the untouched twin, but for what differs between two untouched twins.
std::vector<std::string> signsOfTap(const Aftermath& tapped, const Aftermath& twin, const Aftermath& again) {
  std::vector<std::string> signs;
  const auto compare = [&](auto member, const char* what) {
    const std::vector<std::string> restless = difference(twin.*member, again.*member);
    for (const std::string& line : difference(tapped.*member, twin.*member)) {
      if (std::find(restless.begin(), restless.end(), line) != restless.end()) continue;
      const bool only = (tapped.*member).contains(line);
      signs.push_back(concat(what, only ? " " : " no longer: ", cutToWidth(line, 160)));
    }
  };
  compare(&Aftermath::sent, "sent");
  compare(&Aftermath::events, "event");
  compare(&Aftermath::shown, "shows");
  return signs;
}

std::string ownProgram() {
  char program[4096] = {};
  const ssize_t length = readlink("/proc/self/exe", program, sizeof program - 1);
  return length > 0 ? std::string(program, length) : std::string("velmora-drive");
}

std::string twinsFolder() {
  if (const char* folder = std::getenv("VELMORA_TWINS"); folder && *folder) return folder;
  return buildFolder() + "/twins";
}

// The untouched twins of the moment at that line, made once for all the controls that are tapped there: two runs, so
// that what differs between runs of the same steps is known and not taken for a sign.
std::optional<std::pair<Aftermath, Aftermath>> untouchedTwins(const std::string& path, size_t line) {
  const std::string folder = twinsFolder();
  Files::makeFolder(folder);
  std::string key = concat(path, "-", line);
  for (char& c : key) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-') c = '_';
  }
  const std::string base = concat(folder, "/", key);
  const int lock = ::open((base + ".lock").c_str(), O_CREAT | O_RDWR, 0644);
  if (lock < 0 || ::flock(lock, LOCK_EX) != 0) return std::nullopt;
  std::vector<Aftermath> twins;
  for (int run = 0; run < 2; ++run) {
    const std::string file = concat(base, "-", run, ".json");
    if (!Files::exists(file)) {
      const std::string command =
          concat("'", ownProgram(), "' '", path, "' --untouched ", line, " '", file, "' 2>'", base, "-", run, ".log'");
      if (std::system(command.c_str()) != 0) break;
    }
    const auto text = Files::readText(file);
    if (!text) break;
    twins.push_back(Aftermath::fromValue(Json::parse(*text).valueOr()));
  }
  ::close(lock);
  if (twins.size() < 2) return std::nullopt;
  return std::pair{twins[0], twins[1]};
}

}  // namespace

int listControlStates(const std::vector<std::string>& lines) {
  Journey journey;
  for (size_t i = 0; i < lines.size(); ++i) {
    try {
      if (!replayTo(journey, {lines[i]}, 1)) break;
    } catch (const std::exception& failure) {
      // The later steps are not replayed: say so, naming the line, so that the run names the journey and the step.
      std::printf("%zu failed\n", i + 1);
      std::fprintf(stderr, "finding: line %zu: %s: %s\n", i + 1, trim(lines[i]).c_str(), failure.what());
      return 1;
    }
    if (isControlsStep(lines[i])) std::printf("%zu %zu\n", i + 1, tappableControls().size());
  }
  return 0;
}

int recordUntouched(const std::vector<std::string>& lines, size_t line, const std::string& file) {
  Journey journey;
  if (line == 0 || !replayTo(journey, lines, line)) return 2;
  const std::string text = Json::stringify(live(journey, std::nullopt).toValue());
  return Files::writeText(file + ".part", text) && std::rename((file + ".part").c_str(), file.c_str()) == 0 ? 0 : 2;
}

int tapControl(const std::string& path, const std::vector<std::string>& lines, size_t line, size_t index,
               const std::string& plant) {
  if (line == 0 || line > lines.size() || !isControlsStep(lines[line - 1])) {
    std::fprintf(stderr, "finding: line %zu is no `controls` step\n", line);
    return 2;
  }
  const auto twins = untouchedTwins(path, line);
  if (!twins) {
    std::fprintf(stderr, "finding: line %zu: the journey could not be replayed untouched (see %s)\n", line,
                 twinsFolder().c_str());
    return 2;
  }
  Journey journey;
  if (!replayTo(journey, lines, line)) return 2;
  const std::vector<TappableControl> controls = tappableControls();
  std::optional<size_t> chosen = index;
  if (!plant.empty()) chosen = plantOnControl(plant, controls, concat(path, ":", line));
  if (!chosen) {
    std::fprintf(stderr, "finding: line %zu: no control there to plant %s on\n", line, plant.c_str());
    return kNothingToPlant;
  }
  if (*chosen >= controls.size()) {
    std::fprintf(stderr, "finding: line %zu: there are %zu controls, not %zu\n", line, controls.size(), *chosen + 1);
    return 2;
  }
  const TappableControl& control = controls[*chosen];
  const std::vector<std::string> signs = signsOfTap(live(journey, control.aim), twins->first, twins->second);
  const std::string place = concat(path, ":", line);
  if (signs.empty()) {
    std::fprintf(stderr, "finding: %s: tapping %s changed nothing that a player or the server could notice\n",
                 place.c_str(), control.description.c_str());
    return 1;
  }
  Log::line(concat("tapping ", control.description, ": ", join(signs, "; ")));
  return 0;
}

std::string screenControlSteps(const std::string& key) { return concat("start\n", openingSteps(key), "\ncontrols\n"); }

}  // namespace drive

#include "drive/TapEach.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>

#include "drive/Finger.h"
#include "drive/Guards.h"
#include "drive/Journey.h"
#include "drive/Line.h"
#include "drive/Screen.h"
#include "drive/Tour.h"
#include "platform/base/Log.h"
#include "platform/data/Json.h"
#include "platform/data/Strings.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"

namespace drive {
namespace {

constexpr const char* kAWhile = "wait 1500ms";  // Long enough for a dialog or tip to come up, or a request to go out.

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

// What shows: each object's class, text or picture and box.
struct Picture {
  std::multiset<std::string> placed;
};

Picture picture() {
  Picture shown;
  for (const Value& entry : describeScreen()) shown.placed.insert(Json::stringify(entry));
  // The field that takes what is typed: a tap on a field's caption moves the caret there, and nothing else shows it.
  if (const TextField* field = Stage::get().focus()) {
    Value focus;
    focus.set("class", Value("focus"));
    focus.set("field", Value(describeObject(*field)));
    shown.placed.insert(Json::stringify(focus));
  }
  return shown;
}

// An entry of the picture known by what it shows, and by where it stands: a clock that ticks by itself is known by its
// place.
std::pair<std::string, std::string> signatures(const std::string& placed) {
  const Value entry = Json::parse(placed).valueOr();
  Value kind = entry;
  kind.set("bounds", Value());
  kind.set("depth", Value());
  return {Json::stringify(kind), concat(entry["class"].toString(), " at ", Json::stringify(entry["bounds"]))};
}

// The entries that one picture has and the other lacks.
std::vector<std::string> changes(const Picture& before, const Picture& after) {
  std::vector<std::string> changed;
  std::set_symmetric_difference(before.placed.begin(), before.placed.end(), after.placed.begin(), after.placed.end(),
                                std::back_inserter(changed));
  return changed;
}

std::multiset<std::string> requestNames(Journey& journey, size_t from) {
  std::multiset<std::string> names;
  const auto& traffic = journey.standin().traffic();
  for (size_t i = from; i < traffic.size(); ++i) {
    if (traffic[i].kind != standin::Exchange::Kind::kPush) names.insert(traffic[i].name);
  }
  return names;
}

}  // namespace

int listControlStates(const std::vector<std::string>& lines) {
  Journey journey;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (!replayTo(journey, {lines[i]}, 1)) break;
    if (isControlsStep(lines[i])) std::printf("%zu %zu\n", i + 1, tappableControls().size());
  }
  return 0;
}

int tapControl(const std::vector<std::string>& lines, size_t line, size_t index) {
  if (line == 0 || line > lines.size() || !isControlsStep(lines[line - 1])) {
    std::fprintf(stderr, "line %zu is no `controls` step\n", line);
    return 2;
  }
  Journey journey;
  if (!replayTo(journey, lines, line)) return 2;
  const std::vector<TappableControl> controls = tappableControls();
  if (index >= controls.size()) {
    std::fprintf(stderr, "there are %zu controls at line %zu\n", controls.size(), line);
    return 2;
  }
  const TappableControl control = controls[index];

  // What changes by itself over a while is no sign of the tap.
  const Picture first = picture();
  const size_t sentBefore = journey.standin().traffic().size();
  const size_t eventsBefore = journey.eventCount();
  journey.step(kAWhile);
  const Picture rested = picture();
  // What moved, ticked or came by itself is known by what it shows and by where it came; a place that something only
  // left, as a floating message that faded, stays free for what the tap brings there.
  std::set<std::string> restless;
  for (const std::string& placed : changes(first, rested)) {
    const auto [kind, place] = signatures(placed);
    restless.insert(kind);
    if (rested.placed.contains(placed)) restless.insert(place);
  }
  // A state that moves on by itself, as a hero who walks into a talk, may take the control away meanwhile: the
  // control is then not judged, as it was not there to tap.
  // One that bobs or slides by itself is tapped where it stands now.
  const std::vector<TappableControl> still = tappableControls();
  const auto now =
      std::find_if(still.begin(), still.end(), [&](const TappableControl& c) { return c.object == control.object; });
  if (now == still.end()) {
    std::fprintf(stderr, "%s no longer takes a tap once the state has moved on by itself; not judged\n",
                 control.description.c_str());
    return kMovedOn;
  }
  const Point aim = now->aim;
  const std::multiset<std::string> ambient = requestNames(journey, sentBefore);
  const size_t sentAtTap = journey.standin().traffic().size();
  const size_t eventsAtTap = journey.eventCount();

  tap(aim);
  journey.step(kAWhile);

  std::vector<std::string> signs;
  for (const std::string& name : requestNames(journey, sentAtTap)) {
    if (!ambient.contains(name)) signs.push_back("sent " + name);
  }
  if (journey.eventCount() > eventsAtTap && eventsAtTap == eventsBefore) signs.push_back("a sound or a call");
  for (const std::string& placed : changes(rested, picture())) {
    const auto [kind, place] = signatures(placed);
    if (!restless.contains(kind) && !restless.contains(place)) signs.push_back("changed " + cutToWidth(placed, 120));
  }
  if (signs.empty()) {
    std::fprintf(stderr, "tapping %s changed nothing that a player or the server could notice\n",
                 control.description.c_str());
    return 1;
  }
  Log::line(concat("tapping ", control.description, ": ", signs.front()));
  return 0;
}

std::string screenControlSteps(const std::string& key) { return concat("start\n", openingSteps(key), "\ncontrols\n"); }

}  // namespace drive

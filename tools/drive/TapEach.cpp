#include "drive/TapEach.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <regex>
#include <set>

#include "drive/Finger.h"
#include "drive/Guards.h"
#include "drive/Journey.h"
#include "drive/Line.h"
#include "drive/Plant.h"
#include "drive/Screen.h"
#include "drive/Session.h"
#include "drive/Tour.h"
#include "gpu/button/CButton3D.h"
#include "gpu/button/STabItem3D.h"
#include "platform/base/Log.h"
#include "platform/base/Loop.h"
#include "platform/base/Pending.h"
#include "platform/data/Json.h"
#include "platform/data/Strings.h"
#include "platform/display/Stage.h"
#include "platform/io/Files.h"
#include "platform/text/TextField.h"
#include "ui/base/QuietTap.h"
#include "ui/button/RButton.h"
#include "ui/tab/RTabBox.h"
#include "ui/tips/BasicTips.h"
#include "ui/tips/CTips.h"
#include "ui/tips/TipsManager.h"

namespace drive {
namespace {

// A glimpse soon after the tap, and what shows after a while, long enough for a dialog or tip to come up, or a request
// to go out: 1.5 s in all.
constexpr Duration kGlimpse = 250ms;
constexpr const char* kAWhile = "wait 1250ms";
constexpr Duration kTapTime = 50ms;  // As long as `tap` holds the finger down.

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
  // What shows soon after the moment: an answer that only plays, as a menu that pops up again where it stood.
  std::multiset<std::string> glimpse;
  std::multiset<std::string> shown, sent, events;

  Value toValue() const {
    Value value = Value::object({});
    for (const auto& [name, lines] :
         {std::pair{"glimpse", &glimpse}, {"shown", &shown}, {"sent", &sent}, {"events", &events}}) {
      Value list = Value::list({});
      for (const std::string& line : *lines) list.push(Value(line));
      value.set(name, list);
    }
    return value;
  }
  static Aftermath fromValue(const Value& value) {
    Aftermath aftermath;
    for (const auto& [name, lines] : {std::pair{"glimpse", &aftermath.glimpse},
                                      {"shown", &aftermath.shown},
                                      {"sent", &aftermath.sent},
                                      {"events", &aftermath.events}}) {
      for (const auto& [_, line] : value[name].entries()) lines->insert(line.toString());
    }
    return aftermath;
  }
};

// Where the toolkit draws the faces of a tab's bar, in design pixels: a tapped tab lights up and puts the others out
// by itself, whatever its screen does.
std::vector<Rect> tabFacesOf(const DisplayObject& control) {
  const auto isTab = [](const DisplayObject& object) {
    return dynamic_cast<const RTabBox*>(&object) || dynamic_cast<const STabItem3D*>(&object);
  };
  if (!isTab(control) || !control.parent()) return {};
  std::vector<Rect> faces;
  for (const auto& tab : control.parent()->children()) {
    if (isTab(*tab)) faces.push_back(tab->designBounds());
  }
  return faces;
}

// The stand-in listens on a port of its own in each run, which shows in the addresses of what it serves.
std::string withoutPorts(const std::string& line) {
  static const std::regex port(R"(127\.0\.0\.1:\d+)");
  return std::regex_replace(line, port, "127.0.0.1:*");
}

constexpr const char* kFocusLine = "focus on ";

std::multiset<std::string> shownNow() {
  std::multiset<std::string> shown;
  for (const Value& entry : describeScreen()) shown.insert(withoutPorts(Json::stringify(entry)));
  // The field that takes what is typed: a tap on a field's caption moves the caret there, and nothing else shows it.
  if (const TextField* field = Stage::get().focus()) shown.insert(concat(kFocusLine, describeObject(*field)));
  return shown;
}

// Where the pointer rests after the moment, in both runs: off the screen, so that nothing stays lit under it.
constexpr Point kPointerAway{-10, -10};

// The bounds of an entry of what shows, in design pixels, where it has any.
std::optional<Rect> boundsOf(const std::string& line) {
  const Value bounds = Json::parse(line).valueOr()["bounds"];
  if (!bounds.isContainer()) return std::nullopt;
  return Rect(bounds[0].toNumber(), bounds[1].toNumber(), bounds[2].toNumber(), bounds[3].toNumber());
}

bool encloses(const Rect& outer, const Rect& inner) {
  constexpr double kSlack = 2;
  return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack && inner.right() <= outer.right() + kSlack &&
         inner.bottom() <= outer.bottom() + kSlack;
}

// Whether an entry of what shows lies within a box, in design pixels.
bool liesWithin(const std::string& line, const Rect& box) {
  const std::optional<Rect> at = boundsOf(line);
  return at && encloses(box, *at);
}

std::multiset<std::string> within(const std::multiset<std::string>& shown, const Rect& box) {
  std::multiset<std::string> inside;
  for (const std::string& line : shown) {
    if (liesWithin(line, box)) inside.insert(line);
  }
  return inside;
}

// Taps at the point, or, without one, lets the tap's time pass untouched, and gathers what follows over a while. With
// a control's box, what shows within it while the finger is down is its pressed look. The box is taken before the
// press, as a press may rebuild what holds the control.
Aftermath live(Journey& journey, std::optional<Point> aim, std::optional<Rect> control = std::nullopt,
               std::multiset<std::string>* pressedLook = nullptr) {
  const size_t sentBefore = journey.standin().traffic().size();
  const Journey::EventMark mark = journey.eventMark();
  if (aim) {
    Stage::get().pointerPressed(*aim);
    Loop::advance(kTapTime);
    if (control && pressedLook) *pressedLook = within(shownNow(), *control);
    Stage::get().pointerReleased(*aim);
  } else {
    Loop::advance(kTapTime);
  }
  Loop::settle();
  Stage::get().pointerMoved(kPointerAway);
  Aftermath aftermath;
  Loop::advance(kGlimpse);
  Loop::settle();
  aftermath.glimpse = shownNow();
  // What the client asked for and the stand-in could not answer, or an exception it caught, followed too: a journey
  // would fail there, and this run notes it beside the rest.
  try {
    journey.step(kAWhile);
  } catch (const ClientProblem& problem) {
    aftermath.events.insert(withoutPorts(concat("problem ", problem.what())));
  }
  aftermath.shown = shownNow();
  const auto& traffic = journey.standin().traffic();
  for (size_t i = sentBefore; i < traffic.size(); ++i) {
    if (traffic[i].kind == standin::Exchange::Kind::kPush) continue;
    aftermath.sent.insert(
        withoutPorts(concat(traffic[i].name, " ", cutToWidth(Json::stringify(traffic[i].args), 400))));
  }
  for (const std::string& event : journey.eventsSince(mark)) {
    aftermath.events.insert(withoutPorts(event));
  }
  return aftermath;
}

std::vector<std::string> difference(const std::multiset<std::string>& a, const std::multiset<std::string>& b) {
  std::vector<std::string> differs;
  std::set_symmetric_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(differs));
  return differs;
}

// The untouched twins of a moment: two runs without the tap, and one with a tap on an empty spot, whose changes any
// tap brings, such as a tip that closes.
struct Twins {
  Aftermath untouched, again, elsewhere;
};

// What the tap brought: what differs from the untouched twin, but for what differs between two untouched twins, what
// a tap on an empty spot changes as well, and the control's pressed look, when it still shows it.
struct Signs {
  std::vector<std::string> ofControl;
  bool anyTapChanged = false;  // The tap changed something, all of which a tap anywhere changes too.
};

// With `tipShows`, the control is bound to a tip, and a tip that it may have opened shows.
Signs signsOfTap(const Aftermath& tapped, const Twins& twins, const std::multiset<std::string>& pressedLook,
                 const Rect& box, bool tipShows, const std::vector<Rect>& faces) {
  Signs signs;
  const auto compare = [&](auto member, const char* what) {
    const std::vector<std::string> restless = difference(twins.untouched.*member, twins.again.*member);
    const std::vector<std::string> anyTap = difference(twins.elsewhere.*member, twins.untouched.*member);
    for (const std::string& line : difference(tapped.*member, twins.untouched.*member)) {
      const bool only = (tapped.*member).contains(line);
      // The control still looks as it did while it was pressed: what it showed then, or what it hid.
      if (member == &Aftermath::shown && liesWithin(line, box) && pressedLook.contains(line) == only) continue;
      if (member != &Aftermath::sent && isToolkitAnswer(line, faces)) continue;
      const TwinDifference weight = weighAgainstTwins(line, restless, anyTap);
      if (weight != TwinDifference::kSign) {
        signs.anyTapChanged |= weight == TwinDifference::kAnyTap;
        continue;
      }
      signs.ofControl.push_back(concat(what, only ? " " : " no longer: ", cutToWidth(line, 160)));
    }
  };
  compare(&Aftermath::sent, "sent");
  compare(&Aftermath::events, "event");
  compare(&Aftermath::shown, "shows");
  // What plays for a moment and is gone again counts only away from the control, whose own look moves as it is
  // pressed and let go.
  if (signs.ofControl.empty()) {
    const std::vector<std::string> restless = difference(twins.untouched.glimpse, twins.again.glimpse);
    const std::vector<std::string> anyTap = difference(twins.elsewhere.glimpse, twins.untouched.glimpse);
    for (const std::string& line : difference(tapped.glimpse, twins.untouched.glimpse)) {
      if (liesWithin(line, box) || isToolkitAnswer(line, faces)) continue;
      const TwinDifference weight = weighAgainstTwins(line, restless, anyTap);
      if (weight != TwinDifference::kSign) {
        signs.anyTapChanged |= weight == TwinDifference::kAnyTap;
        continue;
      }
      const bool only = tapped.glimpse.contains(line);
      signs.ofControl.push_back(concat("showed for a moment", only ? ": " : " without: ", cutToWidth(line, 160)));
    }
  }
  // A control whose tip shows opens it again where it stood: nothing differs from the untouched twin, but its tip
  // stays, where a tap anywhere closes it.
  if (signs.ofControl.empty() && tipShows) {
    for (const std::string& line :
         keptFromAnyTap(tapped.shown, twins.untouched.shown, twins.again.shown, twins.elsewhere.shown, box)) {
      signs.ofControl.push_back(concat("keeps, where a tap anywhere takes it away: ", cutToWidth(line, 160)));
    }
  }
  return signs;
}

// A button's own timers are its answer to a press: its pressed look springing back, and the cool-down after a click.
bool anyButtonCooling(const DisplayObject& object) {
  const bool button = dynamic_cast<const RButton*>(&object) || dynamic_cast<const CButton3D*>(&object);
  if (button && Pending::runs(object, true)) return true;
  const Sprite* sprite = object.asSprite();
  return sprite && std::ranges::any_of(sprite->children(), [](const auto& child) { return anyButtonCooling(*child); });
}

// The twins of the moment at that line, made once for all the controls that are tapped there: two untouched runs, so
// that what differs between runs of the same steps is known and not taken for a sign, and a tap on an empty spot.
std::optional<Twins> untouchedTwins(const std::string& path, size_t line) {
  const std::string folder = twinsFolder();
  Files::makeFolder(folder);
  std::string key = concat(path, "-", line);
  for (char& c : key) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-') c = '_';
  }
  const std::string base = concat(folder, "/", key);
  const int lock = ::open((base + ".lock").c_str(), O_CREAT | O_RDWR, 0644);
  if (lock < 0 || ::flock(lock, LOCK_EX) != 0) return std::nullopt;
  // The three runs side by side, each a process of its own.
  constexpr int kRuns = 3;
  std::string commands;
  for (int run = 0; run < kRuns; ++run) {
    const std::string file = concat(base, "-", run, ".json");
    if (Files::exists(file)) continue;
    commands += concat("'", ownProgram(), "' '", path, "' --untouched ", line, " '", file, "'",
                       run == kRuns - 1 ? " elsewhere" : "", " 2>'", base, "-", run, ".log' & ");
  }
  if (!commands.empty() && std::system((commands + "wait").c_str()) != 0) return std::nullopt;
  std::vector<Aftermath> twins;
  for (int run = 0; run < kRuns; ++run) {
    const auto text = Files::readText(concat(base, "-", run, ".json"));
    if (!text) break;
    twins.push_back(Aftermath::fromValue(Json::parse(*text).valueOr()));
  }
  ::close(lock);
  if (twins.size() < kRuns) return std::nullopt;
  return Twins{twins[0], twins[1], twins[2]};
}

// Where a tap writes its signs, a line each, when asked: a planted run compares its own with them.
constexpr const char* kSignsFile = "VELMORA_SIGNS";

// The signs of the same tap on the same control without the planted fault, from a run of its own.
std::optional<std::set<std::string>> wholeSigns(const std::string& path, size_t line, size_t index) {
  const std::string file = concat(twinsFolder(), "/signs-", ::getpid(), ".txt");
  const std::string command = concat(kSignsFile, "='", file, "' '", ownProgram(), "' '", path, "' --tap-control ", line,
                                     " ", index, " >/dev/null 2>&1");
  [[maybe_unused]] const int status = std::system(command.c_str());  // It fails when the tap changed nothing.
  const auto text = Files::readText(file);
  std::remove(file.c_str());
  if (!text) return std::nullopt;
  const std::vector<std::string> lines = split(*text, "\n");
  std::set<std::string> signs(lines.begin(), lines.end());
  signs.erase("");
  return signs;
}

}  // namespace

bool isToolkitAnswer(const std::string& line, const std::vector<Rect>& tabFaces) {
  if (line.starts_with("heard ")) {
    const std::string sound = Files::fileName(line);
    return sound.starts_with("button_click.") || sound.starts_with("change_tab.");
  }
  return std::ranges::any_of(tabFaces, [&](const Rect& face) { return liesWithin(line, face); });
}

TwinDifference weighAgainstTwins(const std::string& line, const std::vector<std::string>& restless,
                                 const std::vector<std::string>& anyTap) {
  if (std::find(restless.begin(), restless.end(), line) != restless.end()) return TwinDifference::kNone;
  if (std::find(anyTap.begin(), anyTap.end(), line) == anyTap.end()) return TwinDifference::kSign;
  return line.starts_with(kFocusLine) ? TwinDifference::kNone : TwinDifference::kAnyTap;
}

void waitOutCoolDowns() {
  constexpr Duration kStep = 50ms;
  constexpr Duration kLongest = 2s;  // Longer than any button's cool-down.
  const auto cooling = [] { return anyButtonCooling(Stage::get()) || anyButtonCooling(Stage::get().gpuRoot()); };
  for (Duration waited{}; waited < kLongest && cooling(); waited += kStep) {
    Loop::advance(kStep);
    Loop::settle();
  }
}

std::vector<std::string> keptFromAnyTap(const std::multiset<std::string>& tapped,
                                        const std::multiset<std::string>& untouched,
                                        const std::multiset<std::string>& again,
                                        const std::multiset<std::string>& elsewhere, const Rect& control) {
  const std::vector<std::string> restless = difference(untouched, again);
  const std::vector<std::string> takenAway = difference(elsewhere, untouched);
  // A tap anywhere that takes the control itself away too closes what holds it, as an award dialog that a tap beside
  // its rewards closes: the tap on the control landed within it, which any tap there keeps.
  const auto isTheControl = [&](const std::string& line) {
    const std::optional<Rect> at = boundsOf(line);
    return untouched.contains(line) && at && encloses(*at, control) && encloses(control, *at);
  };
  if (std::ranges::any_of(takenAway, isTheControl)) return {};
  std::vector<std::string> kept;
  for (const std::string& line : takenAway) {
    if (!untouched.contains(line) || std::find(restless.begin(), restless.end(), line) != restless.end()) continue;
    if (tapped.count(line) == untouched.count(line)) kept.push_back(line);
  }
  return kept;
}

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

int recordUntouched(const std::vector<std::string>& lines, size_t line, const std::string& file, bool elsewhere) {
  Journey journey;
  if (line == 0 || !replayTo(journey, lines, line)) return 2;
  waitOutCoolDowns();
  const std::string text = Json::stringify(live(journey, elsewhere ? emptySpot() : std::optional<Point>()).toValue());
  return Files::writeText(file + ".part", text) && std::rename((file + ".part").c_str(), file.c_str()) == 0 ? 0 : 2;
}

int tapControl(const std::string& path, const std::vector<std::string>& lines, size_t line, size_t index,
               const std::string& plant) {
  if (line == 0 || line > lines.size() || !isControlsStep(lines[line - 1])) {
    std::fprintf(stderr, "finding: line %zu is no `controls` step\n", line);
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
  // The twins run in processes of their own, from the start: only where there is a control to tap.
  const auto twins = untouchedTwins(path, line);
  if (!twins) {
    std::fprintf(stderr, "finding: line %zu: the journey could not be replayed untouched (see %s)\n", line,
                 twinsFolder().c_str());
    return 2;
  }
  const TappableControl& control = controls[*chosen];
  waitOutCoolDowns();
  const Rect box = control.object->designBounds();
  // Its tip shows: bound to the older binding, whose tip is open, or to the table of bindings while its tip is up.
  const Ref<CTips> older = CTips::getCTips(control.object);
  const Ref<BasicTips>& shownTip = TipsManager::getInstance().getTips();
  const bool tipShows = (older && older->isShown()) ||
                        (TipsManager::getInstance().opensTip(*control.object) && shownTip && shownTip->onStage());
  std::multiset<std::string> pressedLook;
  const std::vector<Rect> faces = tabFacesOf(*control.object);
  const Aftermath tapped = live(journey, control.aim, box, &pressedLook);
  const Signs signs = signsOfTap(tapped, *twins, pressedLook, box, tipShows, faces);
  const std::string place = concat(path, ":", line);
  if (const char* file = std::getenv(kSignsFile); file && *file) Files::writeText(file, join(signs.ofControl, "\n"));
  // A control that answers otherwise too, as a tutorial's target that moves the tutorial on as well as opening its tip,
  // keeps that answer with the planted fault: nothing the guard could tell from a live control.
  if (!signs.ofControl.empty() && !plant.empty()) {
    const auto whole = wholeSigns(path, line, *chosen);
    if (whole && std::all_of(signs.ofControl.begin(), signs.ofControl.end(),
                             [&](const std::string& sign) { return whole->contains(sign); })) {
      std::fprintf(stderr,
                   "finding: %s: tapping %s changed only what the same tap changes without %s: it answers "
                   "otherwise too; not judged\n",
                   place.c_str(), control.description.c_str(), plant.c_str());
      return kLikeAnyTap;
    }
  }
  if (!signs.ofControl.empty()) {
    Log::line(concat("tapping ", control.description, ": ", join(signs.ofControl, "; ")));
    return 0;
  }
  if (signs.anyTapChanged) {
    std::fprintf(stderr, "finding: %s: tapping %s changed only what a tap anywhere changes; not judged\n",
                 place.c_str(), control.description.c_str());
    return kLikeAnyTap;
  }
  if (QuietTap::isDeclared(*control.object)) {
    std::fprintf(stderr, "finding: %s: tapping %s changed nothing that shows, as it says of this tap; not judged\n",
                 place.c_str(), control.description.c_str());
    return kLikeAnyTap;
  }
  std::fprintf(stderr, "finding: %s: tapping %s changed nothing that a player or the server could notice\n",
               place.c_str(), control.description.c_str());
  return 1;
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

std::string screenControlSteps(const std::string& key) { return concat("start\n", openingSteps(key), "\ncontrols\n"); }

}  // namespace drive

/*
 * Finds out whether a quick second tap does harm, by comparing a journey that taps a control twice
 * with a twin that taps it once. Both replay the same lines up to a `controls` step, and the
 * control is known to the twin only by its index there, so the replays must lead to the same
 * screen. The twin is this same program run as a child process, and hands its result back through
 * a JSON file. The exit codes are 0 for nothing found, 1 for a finding and 2 where no judgement
 * was possible.
 */
#include "drive/SecondTap.h"

#include <unistd.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "core/GameManager.h"
#include "drive/Finger.h"
#include "drive/Journey.h"
#include "drive/Line.h"
#include "drive/Screen.h"
#include "drive/TapEach.h"
#include "platform/base/Loop.h"
#include "platform/data/Json.h"
#include "platform/data/Strings.h"
#include "platform/display/Stage.h"
#include "platform/io/Files.h"
#include "ui/button/RButton.h"

namespace drive {
namespace {

constexpr Duration kTapTime = 50ms;  // As long as `tap` holds the finger down.
constexpr Duration kLift = 10ms;     // Between the first tap's release and the second press: 60 ms from press to press.
// Long enough after the second tap for a panel that it opened to load and ask for its list.
constexpr const char* kAWhile = "wait 1500ms";

bool isControlsStep(const std::string& text) {
  Line line(text);
  return !line.atEnd() && line.word() == "controls";
}

// Undoes the form that `sentSince` gives a request, its name and then a space and its arguments.
std::string nameOf(const std::string& request) { return request.substr(0, request.find(' ')); }

std::vector<std::string> sentSince(Journey& journey, size_t from, size_t to) {
  std::vector<std::string> sent;
  const auto& traffic = journey.standin().traffic();
  // The range is half open, so the count taken at the second tap parts the two lists without
  // overlap. Pushes are left out, being no requests.
  for (size_t i = from; i < to && i < traffic.size(); ++i) {
    if (traffic[i].kind == standin::Exchange::Kind::kPush) continue;
    sent.push_back(concat(traffic[i].name, " ", cutToWidth(Json::stringify(traffic[i].args), 200)));
  }
  return sent;
}

// The panels, scenes and dialogs on the layers, by class. Floating messages are none: each tap may float its own.
void collectPanels(const DisplayObject& object, std::multiset<std::string>& panels) {
  const Sprite* sprite = object.asSprite();
  if (!sprite || !object.visible() || &object == GameManager::notMouseBox.get()) return;
  for (const auto& child : sprite->children()) {
    if (!child->visible()) continue;
    // Goes down through layers alone. The first visible object on a layer that is no layer itself
    // counts as one panel, and its contents are not searched.
    if (isLayerObject(child.get())) {
      collectPanels(*child, panels);
    } else if (isLayerObject(&object)) {
      panels.insert(Sight{child.get(), {}, 0}.className());
    }
  }
}

// Each line of `from` that `less` lacks, as many times as it is more often there.
std::vector<std::string> beyond(const std::vector<std::string>& from, const std::vector<std::string>& less) {
  // Subtracts with counts: from a, a, b less a single a, there remain a, b.
  std::multiset<std::string> left(less.begin(), less.end());
  std::vector<std::string> more;
  for (const std::string& line : from) {
    if (const auto found = left.find(line); found != left.end()) {
      left.erase(found);
    } else {
      more.push_back(line);
    }
  }
  return more;
}

// Replays the journey to the `controls` step at that line, and gives its controls; none where it cannot.
std::optional<std::vector<TappableControl>> replayToControls(Journey& journey, const std::vector<std::string>& lines,
                                                             size_t line) {
  // Lines count from 1, so zero is ruled out before `line - 1` could wrap around.
  if (line == 0 || line > lines.size() || !isControlsStep(lines[line - 1])) {
    std::fprintf(stderr, "finding: line %zu is no `controls` step\n", line);
    return std::nullopt;
  }
  for (size_t i = 0; i + 1 < line; ++i) {
    try {
      journey.step(lines[i]);
    } catch (const Restart&) {
      // A restart ends the replay, and the callers turn the empty result into exit code 2.
      return std::nullopt;
    } catch (const StepFailure&) {
      // What the guards find is theirs to report.
      Line step(lines[i]);
      const std::string verb = step.atEnd() ? std::string() : step.word();
      // Failures of these two kinds of step do not stop the replay; another step that fails leaves
      // the screen in doubt, so its failure goes on to the caller.
      if (verb != "controls" && verb != "layout") throw;
    }
  }
  // Comes before the controls are listed, so that a cool-down left by an earlier step does not
  // meet the tap under test.
  waitOutCoolDowns();
  return tappableControls();
}

// The result points into `controls`, so the caller must keep that vector while it uses it. An
// index of 3 among three controls is reported as "there are 3 controls, not 4".
const TappableControl* pick(const std::vector<TappableControl>& controls, size_t line, size_t index) {
  if (index < controls.size()) return &controls[index];
  std::fprintf(stderr, "finding: line %zu: there are %zu controls, not %zu\n", line, controls.size(), index + 1);
  return nullptr;
}

// The twin that taps once, in a process of its own, as the journey stood at that line.
std::optional<TapsAftermath> singleTapTwin(const std::string& path, size_t line, size_t index) {
  Files::makeFolder(twinsFolder());
  // The process id keeps runs that go on side by side from sharing a file.
  const std::string file = concat(twinsFolder(), "/single-tap-", ::getpid(), ".json");
  const std::string command =
      concat("'", ownProgram(), "' '", path, "' --single-tap ", line, " ", index, " '", file, "' >/dev/null 2>&1");
  const int status = std::system(command.c_str());
  const auto text = Files::readText(file);
  // Removed before the status is judged, so a failed twin leaves no file behind.
  std::remove(file.c_str());
  if (status != 0 || !text) return std::nullopt;
  return TapsAftermath::fromValue(Json::parse(*text).valueOr());
}

Value listOf(const auto& lines) {
  Value list = Value::list({});
  for (const std::string& line : lines) list.push(Value(line));
  return list;
}

}  // namespace

Value TapsAftermath::toValue() const {
  return Value::object({{"first", listOf(first)},
                        {"later", listOf(later)},
                        {"world", Value(world)},
                        {"panels", listOf(panels)},
                        {"landedOn", Value(landedOn)},
                        {"onStepper", Value(onStepper)}});
}

// Reads the keys that `toValue` writes, so the two must change together. Panels travel as a list,
// where repeats survive, and become a multiset again.
TapsAftermath TapsAftermath::fromValue(const Value& value) {
  TapsAftermath aftermath;
  for (const auto& [_, line] : value["first"].entries()) aftermath.first.push_back(line.toString());
  for (const auto& [_, line] : value["later"].entries()) aftermath.later.push_back(line.toString());
  for (const auto& [_, line] : value["panels"].entries()) aftermath.panels.insert(line.toString());
  aftermath.world = value["world"].toString();
  aftermath.landedOn = value["landedOn"].toString();
  aftermath.onStepper = value["onStepper"].toBool();
  return aftermath;
}

TapsAftermath tapTwice(Journey& journey, const TappableControl& control, bool second) {
  // The traffic is a growing list, and its size at a moment serves as a bookmark: `before`,
  // `between` and the size at the end bound the two groups of requests.
  const size_t before = journey.standin().traffic().size();
  tap(control.aim, kTapTime);
  Loop::advance(kLift);
  Loop::settle();
  TapsAftermath aftermath;
  // Asked between the taps, because the second may change what lies there. The description is
  // taken at once, while the object is sure to exist.
  const DisplayObject& lands = Stage::get().targetAt(control.aim);
  aftermath.landedOn = describeObject(lands);
  // The tap may land on a child, such as a label within the button, so the parents are climbed to
  // look for the control.
  for (const DisplayObject* at = &lands; at; at = at->parent()) {
    const auto* button = dynamic_cast<const RButton*>(at);
    if (at == control.object && button && button->delayed <= 0s) aftermath.onStepper = true;
  }
  const size_t between = journey.standin().traffic().size();
  if (second) {
    tap(control.aim, kTapTime);
  } else {
    // The twin spends the same 50 ms untouched, so that both runs are measured over the same time.
    Loop::advance(kTapTime);
    Loop::settle();
  }
  journey.step(kAWhile);
  // `later` also holds what the first tap sends late, which is why it means something only beside
  // the twin's.
  aftermath.first = sentSince(journey, before, between);
  aftermath.later = sentSince(journey, between, journey.standin().traffic().size());
  aftermath.world = Json::stringify(journey.standin().currentPlayer().state());
  collectPanels(Stage::get(), aftermath.panels);
  return aftermath;
}

std::vector<std::string> secondTapFaults(const TapsAftermath& doubled, const TapsAftermath& single) {
  std::vector<std::string> faults;
  if (doubled.onStepper) return faults;
  std::map<std::string, size_t> counted;
  for (const std::string& panel : doubled.panels) ++counted[panel];
  for (const auto& [panel, count] : counted) {
    // Two of a kind may be normal: two in both runs pass, while two here and one in the twin are a
    // fault.
    if (count >= 2 && count > single.panels.count(panel)) faults.push_back(concat("opened a second ", panel));
  }
  const std::vector<std::string> extra = beyond(doubled.later, single.later);
  // Without an additional request the states are not compared, so a difference alone is not blamed
  // on the second tap.
  if (extra.empty()) return faults;
  if (doubled.world != single.world) {
    faults.push_back(concat("changed what the server holds, sending ", join(extra, "; ")));
    // Returns here so that the same requests are not reported again below as repeats.
    return faults;
  }
  std::set<std::string> firstNames;
  // Both of the twin's lists count, as the first tap may send some requests late. Names are
  // compared without arguments, so a repeated request counts even when its arguments differ.
  for (const auto* lines : {&single.first, &single.later}) {
    for (const std::string& request : *lines) firstNames.insert(nameOf(request));
  }
  std::vector<std::string> again;
  for (const std::string& request : extra) {
    if (firstNames.contains(nameOf(request))) again.push_back(request);
  }
  if (!again.empty()) faults.push_back(concat("sent again what the first tap sent: ", join(again, "; ")));
  return faults;
}

int doubleTapControl(const std::string& path, const std::vector<std::string>& lines, size_t line, size_t index) {
  Journey journey;
  const auto controls = replayToControls(journey, lines, line);
  if (!controls) return 2;
  const TappableControl* control = pick(*controls, line, index);
  if (!control) return 2;
  const std::string described = control->description;
  const TapsAftermath doubled = tapTwice(journey, *control);
  const bool twoOfAKind =
      std::ranges::any_of(doubled.panels, [&](const std::string& panel) { return doubled.panels.count(panel) >= 2; });
  // `secondTapFaults` needs a later request or two panels of a kind, so without either the answer
  // is known and the cost of a second replay is saved.
  if (doubled.later.empty() && !twoOfAKind) return 0;
  const std::optional<TapsAftermath> single = singleTapTwin(path, line, index);
  if (!single) {
    std::fprintf(stderr, "finding: %s:%zu: the twin that taps %s once could not be run\n", path.c_str(), line,
                 described.c_str());
    return 2;
  }
  const std::vector<std::string> faults = secondTapFaults(doubled, *single);
  if (faults.empty()) return 0;
  std::fprintf(stderr, "finding: %s:%zu: a second tap 60 ms after the first on %s, landing on %s, %s\n", path.c_str(),
               line, described.c_str(), doubled.landedOn.c_str(), join(faults, "; and ").c_str());
  return 1;
}

int singleTapControl(const std::vector<std::string>& lines, size_t line, size_t index, const std::string& file) {
  Journey journey;
  const auto controls = replayToControls(journey, lines, line);
  if (!controls) return 2;
  const TappableControl* control = pick(*controls, line, index);
  if (!control) return 2;
  const TapsAftermath single = tapTwice(journey, *control, false);
  // A file that could not be written gives 2, which the waiting process reads as a twin that did
  // not run.
  return Files::writeText(file, Json::stringify(single.toValue())) ? 0 : 2;
}

}  // namespace drive

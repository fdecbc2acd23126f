#include "drive/SecondTap.h"

#include <cstdio>

#include "drive/Finger.h"
#include "drive/Journey.h"
#include "drive/Line.h"
#include "drive/TapEach.h"
#include "platform/base/Loop.h"
#include "platform/data/Json.h"
#include "platform/data/Strings.h"
#include "platform/display/Stage.h"

namespace drive {
namespace {

constexpr Duration kTapTime = 50ms;  // As long as `tap` holds the finger down.
constexpr Duration kLift = 10ms;     // Between the first tap's release and the second press: 60 ms from press to press.

bool isControlsStep(const std::string& text) {
  Line line(text);
  return !line.atEnd() && line.word() == "controls";
}

}  // namespace

std::vector<std::string> secondTapSends(Journey& journey, const TappableControl& control) {
  const Ref<DisplayObject> tapped(control.object);  // The first tap may take it away.
  tap(control.aim, kTapTime);
  Loop::advance(kLift);
  Loop::settle();
  const DisplayObject& lands = Stage::get().targetAt(control.aim);
  const Sprite* holder = tapped->asSprite();
  if (tapped->onStage() && (&lands == tapped.get() || (holder && holder->contains(lands)))) return {};
  const size_t before = journey.standin().traffic().size();
  tap(control.aim, kTapTime);
  std::vector<std::string> sent;
  const auto& traffic = journey.standin().traffic();
  for (size_t i = before; i < traffic.size(); ++i) {
    if (traffic[i].kind == standin::Exchange::Kind::kPush) continue;
    sent.push_back(concat(traffic[i].name, " ", cutToWidth(Json::stringify(traffic[i].args), 200)));
  }
  return sent;
}

int doubleTapControl(const std::string& path, const std::vector<std::string>& lines, size_t line, size_t index) {
  if (line == 0 || line > lines.size() || !isControlsStep(lines[line - 1])) {
    std::fprintf(stderr, "finding: line %zu is no `controls` step\n", line);
    return 2;
  }
  Journey journey;
  for (size_t i = 0; i + 1 < line; ++i) {
    try {
      journey.step(lines[i]);
    } catch (const Restart&) {
      return 2;
    } catch (const StepFailure&) {
      // What the guards find is theirs to report.
      Line step(lines[i]);
      const std::string verb = step.atEnd() ? std::string() : step.word();
      if (verb != "controls" && verb != "layout") throw;
    }
  }
  waitOutCoolDowns();
  const std::vector<TappableControl> controls = tappableControls();
  if (index >= controls.size()) {
    std::fprintf(stderr, "finding: line %zu: there are %zu controls, not %zu\n", line, controls.size(), index + 1);
    return 2;
  }
  const std::string described = controls[index].description;
  const std::vector<std::string> sent = secondTapSends(journey, controls[index]);
  if (sent.empty()) return 0;
  std::fprintf(stderr, "finding: %s:%zu: a second tap 60 ms after the first on %s sent %s\n", path.c_str(), line,
               described.c_str(), join(sent, "; ").c_str());
  return 1;
}

}  // namespace drive

#include "drive/Explore.h"

#include <algorithm>
#include <cstdio>
#include <random>

#include "core/GameManager.h"
#include "drive/Findings.h"
#include "drive/Finger.h"
#include "drive/Guards.h"
#include "drive/Journey.h"
#include "drive/Restarts.h"
#include "drive/Screen.h"
#include "platform/base/Log.h"
#include "platform/base/Loop.h"
#include "platform/data/Json.h"
#include "platform/data/Strings.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"

namespace drive {
namespace {

// Of the gestures, in this order: the rest are taps on controls.
constexpr double kDragShare = 0.12;
constexpr double kBackShare = 0.04;  // The back key asks whether to leave the game, which may end the walk.
constexpr double kTypingShare = 0.08;
constexpr int kLongestTyping = 64;  // More than any field takes: its own limit cuts it to the longest it allows.
constexpr Duration kLongestRest = 600ms;
// About seventy seconds of the clock. No cover, battle or talk holds the screen so long with nothing to tap.
constexpr int kMostGesturesStuck = 200;
constexpr Point kPointerAway{-10, -10};
constexpr const char* kLeaveQuestion = "text:1157";  // "Leave the game?"
constexpr const char* kStay = "image:btn_cancel";

// What is typed into a field: nothing, the longest text, letters outside the font's usual range, and markup.
std::string typingOf(int kind) {
  std::string text;
  switch (kind) {
    case 0: return {};
    case 1:
      for (int i = 0; i < kLongestTyping; ++i) text += "W";
      return text;
    case 2:
      for (int i = 0; i < kLongestTyping; ++i) text += "\xEF\xBC\xB7";  // A full-width W.
      return text;
    case 3: return "\xF0\x9F\x97\xA1\xEF\xB8\x8F\xE2\x9A\x94\xF0\x9F\x98\x80\xF0\x9F\x8F\xAF";
    default: return "<b>bold</b><font size='80'>big</font>&amp;<a href='event:x'>link</a>";
  }
}

// Whether a tap anywhere moves the screen on: what takes a tap at its middle, or a container of it short of the
// layers (which hear every press of the screen), answers it, as a help laid over the whole screen that says to tap
// anywhere does. It is no control to tap, being as large as the screen, but the player taps it as it says.
bool tapAnywhereMovesOn(Stage& stage, Point middle) {
  for (const DisplayObject* at = &stage.targetAt(middle); at && at != &stage; at = at->parent()) {
    if (GameManager::isLayer(at)) return false;
    if (answersTaps(*at)) return true;
  }
  return false;
}

Value shownNow() { return describeScreen(); }

class Walk {
 public:
  Walk(uint64_t seed, const std::function<void()>& check,
       const std::function<std::vector<std::pair<std::string, std::string>>()>& ledger,
       const std::function<std::string()>& tutorial, bool atRest, const WalkRestarts& restarts, DataMode data)
      : atRest_(atRest),
        restarts_(restarts),
        engine_(seed),
        check_(check),
        ledger_(ledger),
        tutorial_(tutorial),
        findings_("explore", seed, runName(concat(seed)), data) {}

  int run(int gestures) {
    Stage& stage = Stage::get();
    std::string before = Json::stringify(shownNow());
    goOn(restarts_.resumed);
    bool ended = false;
    for (++step_; step_ <= gestures && !ended && !Loop::hasQuit(); ++step_) {
      gesture(stage);
      Loop::advance(Duration(static_cast<int>(chance() * kLongestRest.count())));
      Loop::settle();
      check_();
      for (const auto& [fault, where] : ledger_()) record("ledger", fault, where);
      if (const std::string fault = tutorial_(); !fault.empty()) record("tutorial", fault);
      const std::string now = Json::stringify(shownNow());
      if (now != before) {
        guard();
        ++guarded_;
      }
      before = now;
      if (restarts_.on() && step_ < gestures && restarts_.due()) {
        // What the restart's judgement finds is this gesture's finding, and the walk ends at it.
        const auto faults = restarts_.settled();
        for (const auto& [fault, where] : faults) record("ledger", fault, where);
        ended = !faults.empty();
        if (!ended) restarts_.restart(kept());
      }
    }
    Log::line(concat("explore: ", step_ - 1, " gestures, ", taps_, " taps on controls, ", backs_,
                     " back keys, both guards on ", guarded_, " screens, ", findings_.count(), " findings",
                     restarted_ ? concat(", ", restarted_, " restarts") : std::string(),
                     Loop::hasQuit() ? "; the player left the game" : ""));
    return findings_.count();
  }

 private:
  // What the walk needs to go on after a restart, and the going on.
  Value kept() const {
    return Value::object({{"engine", engineText(engine_)},
                          {"step", step_},
                          {"stuck", stuck_},
                          {"guarded", guarded_},
                          {"taps", taps_},
                          {"backs", backs_},
                          {"findings", findings_.kept()},
                          {"restarted", restarted_ + 1}});
  }
  void goOn(const Value& walk) {
    if (walk.isUndefined()) return;
    engine_ = engineFrom(walk["engine"].toString());
    step_ = walk["step"].toInt();
    stuck_ = walk["stuck"].toInt();
    guarded_ = walk["guarded"].toInt();
    taps_ = walk["taps"].toInt();
    backs_ = walk["backs"].toInt();
    findings_.takeUp(walk["findings"]);
    restarted_ = walk["restarted"].toInt();
  }

  double chance() { return std::generate_canonical<double, 32>(engine_); }
  size_t pick(size_t count) { return static_cast<size_t>(engine_() % count); }

  void gesture(Stage& stage) {
    const std::vector<TappableControl> controls = tappableControls();
    std::vector<Sight> scrollers = visibleObjects();
    std::erase_if(scrollers, [&](const Sight& s) {
      return s.object == &stage || !takesInput(*s.object) || answersTaps(*s.object) || s.bounds.width < 20 ||
             s.bounds.height < 20;
    });
    std::vector<Sight> fields = visibleObjects();
    std::erase_if(fields, [](const Sight& s) {
      const auto* field = dynamic_cast<const TextField*>(s.object);
      return !field || !field->editable();
    });
    const Point middle(stage.stageWidth() / 2.0, stage.stageHeight() / 2.0);
    const bool nothingToTake = controls.empty() && scrollers.empty();
    const bool tapAnywhere = nothingToTake && tapAnywhereMovesOn(stage, middle);
    stuck_ = nothingToTake && !tapAnywhere ? stuck_ + 1 : 0;
    if (stuck_ == kMostGesturesStuck) {
      record("the screen",
             concat("nothing on the screen has taken input for ", stuck_, " gestures: the player cannot go on"));
    }
    const double roll = chance();
    if (!find(kLeaveQuestion).empty() && !find(kStay).empty()) {
      // The walk stays in the game: to the question whether to leave, it answers no.
      tap(locate(kStay));
    } else if (tapAnywhere) {
      tap(middle);
      ++taps_;
    } else if (nothingToTake) {
      // A cover, a loading or a talk that moves on by itself: the player waits.
      Loop::advance(kLongestRest);
    } else if (roll < kDragShare && !scrollers.empty()) {
      const Rect& box = scrollers[pick(scrollers.size())].bounds;
      const Point from(box.x + box.width * (0.3 + 0.4 * chance()), box.y + box.height * (0.3 + 0.4 * chance()));
      const bool across = box.width > box.height;
      const double reach = (chance() < 0.5 ? -1 : 1) * (0.4 + 0.3 * chance()) * (across ? box.width : box.height);
      drag(from, from + (across ? Point(reach, 0) : Point(0, reach)), 300ms);
    } else if (roll < kDragShare + kBackShare) {
      ++backs_;
      stage.keyPressed(Key::Back);
      stage.keyReleased(Key::Back);
    } else if (roll < kDragShare + kBackShare + kTypingShare && !fields.empty()) {
      type(fields[pick(fields.size())]);
    } else if (!controls.empty()) {
      tap(controls[pick(controls.size())].aim);
      ++taps_;
    } else {
      const Rect& box = scrollers[pick(scrollers.size())].bounds;
      tap(box.center());
    }
    stage.pointerMoved(kPointerAway);
  }

  // Takes the field, empties it, and types one of the texts; now and then presses enter.
  void type(const Sight& field) {
    Stage& stage = Stage::get();
    tap(field.bounds.center());
    if (!stage.focus()) return;
    for (int i = 0; i < kLongestTyping * 4 && !trim(stage.focus()->text()).empty(); ++i) {
      stage.keyPressed(Key::End);
      stage.keyPressed(Key::Backspace);
      if (!stage.focus()) return;
    }
    for (const std::string& character : split(typingOf(static_cast<int>(pick(5))), "")) stage.textEntered(character);
    if (chance() < 0.3) stage.keyPressed(Key::Enter);
  }

  void guard() {
    findings_.guard(shownScreenKeys(), step_);
    if (!atRest_) return;
    awaitRest();
    check_();  // The ledger notes what the screen shows at rest, as a compound's count left once its gems have landed.
    findings_.guard(shownScreenKeys(), step_);
  }

  void record(const std::string& guard, const std::string& fault, const std::string& where = {}) {
    findings_.record(shownScreenKeys(), step_, guard, fault, where);
  }

  const bool atRest_;
  const WalkRestarts& restarts_;
  std::mt19937_64 engine_;  // Its own source, so that it does not shift the client's random numbers.
  const std::function<void()>& check_;
  const std::function<std::vector<std::pair<std::string, std::string>>()>& ledger_;
  const std::function<std::string()>& tutorial_;
  Findings findings_;
  int step_ = 0;
  int stuck_ = 0;
  int guarded_ = 0;
  int taps_ = 0;
  int backs_ = 0;
  int restarted_ = 0;
};

}  // namespace

int explore(int gestures, uint64_t seed, const std::function<void()>& check,
            const std::function<std::vector<std::pair<std::string, std::string>>()>& ledger,
            const std::function<std::string()>& tutorial, bool atRest, const WalkRestarts& restarts, DataMode data) {
  return Walk(seed, check, ledger, tutorial, atRest, restarts, data).run(gestures);
}

}  // namespace drive

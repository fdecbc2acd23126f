/*
 * Replays a journey while an interceptor sees its calls by name, and returns 0 if the client came
 * through, else 1. The interceptor either prints the names or strikes the first call of one name:
 * it returns a fault, rewrites `content`, or has the screen left. The flag it then sets limits the
 * steps still to come and lets a closing replay run. Failed steps are swallowed; a client problem
 * ends the run.
 */
#include "drive/Trouble.h"

#include <cstdio>
#include <set>

#include "core/GameManager.h"
#include "core/scene/SystemEventManager.h"
#include "drive/Journey.h"
#include "model/InfoBubbleTip.h"
#include "platform/base/Log.h"
#include "platform/base/Loop.h"
#include "platform/data/Numbers.h"
#include "ui/alert/PAlertObject.h"

namespace drive {
namespace {

using standin::Fault;

// Counted down before each line, skipped shots included: twelve more lines get their turn, and the
// thirteenth ends the replay.
constexpr int kStepsAfterTrouble = 12;

// Walks the original while writing to the copy, so the keys stay and only leaves change; an empty
// container comes back as it was.
Value withLeaves(const Value& value, const std::function<Value(const Value&)>& change) {
  if (!value.isContainer()) return change(value);
  Value changed = value;
  for (const auto& [key, member] : value.entries()) changed.set(key, withLeaves(member, change));
  return changed;
}

Value withNumbers(const Value& content, double number) {
  // Judged by the leaf's text, so a string such as "12" becomes a number too, while "abc" stays.
  return withLeaves(content, [=](const Value& leaf) { return parseNumber(leaf.toString()) ? Value(number) : leaf; });
}

Value spoiled(const Value& content, const std::string& kind) {
  if (kind == "null") return nullptr;
  if (kind == "empty") return Value::list();
  if (kind == "huge") return withNumbers(content, 2e9);
  if (kind == "negative") return withNumbers(content, -7);
  // `types` has no test of its own and ends up here: {"id": 7, "name": "x"} becomes {"id": "oops",
  // "name": {"a": [1]}}.
  return withLeaves(content, [](const Value& leaf) {
    return leaf.isString() ? Value::object({{"a", Value::list({1})}}) : Value("oops");
  });
}

// The data that the journey has opened each key with.
std::map<std::string, Value> openingData(const std::vector<std::string>& lines) {
  std::map<std::string, Value> data;
  for (const std::string& text : lines) {
    Line line(text);
    if (line.atEnd() || line.word() != "open" || text.find('$') != std::string::npos) continue;
    const std::string key = line.word();
    // `emplace` keeps the first data of a key opened twice; a key opened without data gets no
    // entry, and `leaveScreen` then passes a default value.
    if (!line.atEnd()) data.emplace(key, line.json());
  }
  return data;
}

// Closes whatever the request may have come from: the dialogs, the windows over everything, the panel with what it
// opened beside it, or else the scene. Reopens the panel or scene when asked.
void leaveScreen(bool comeBack, std::map<std::string, Value> data) {
  if (!GameManager::game) return;
  // Walks a copy, since closing a dialog may change the list of children.
  for (const auto& child : std::vector(GameManager::gameBox->children())) {
    if (const auto dialog = child.as<PAlertObject>()) dialog->forceClose();
  }
  GameManager::windowLayer->discardChildren();
  SystemEventManager& opener = SystemEventManager::getInstance();
  const bool inPanel = !InfoBubbleTip::uiType.empty();
  // Copied before `show` runs, so that the reopening below names the screen that was up.
  const std::string key = inPanel ? InfoBubbleTip::uiType : InfoBubbleTip::sceneType;
  opener.show(inPanel ? "" : "main");
  GameManager::GameUILayer->discardChildren();
  if (comeBack) opener.show(key, data[key]);
}

// Returns false when the client had a problem that the journey does not allow.
bool replay(Journey& journey, const std::vector<std::string>& lines, const std::function<bool()>& goOn) {
  for (const std::string& text : lines) {
    try {
      if (!goOn()) break;
      if (!text.starts_with("shot ")) journey.step(text);
    } catch (const Restart&) {
      break;
    } catch (const ClientProblem& problem) {
      Log::line(text + ": " + problem.what());
      return false;
    } catch (const StepFailure&) {
      // To be expected once an answer has gone wrong.
    }
  }
  return true;
}

}  // namespace

int listCalls(const std::vector<std::string>& lines) {
  Journey journey;
  std::set<std::string> names;
  journey.script([&] {
    journey.standin().intercept([&](const std::string& name, Value&) {
      if (names.insert(name).second) std::puts(name.c_str());
      return std::nullopt;
    });
  });
  return replay(journey, lines, [] { return true; }) ? 0 : 1;
}

int runInTrouble(const std::vector<std::string>& lines, const std::string& request, const std::string& kind) {
  const std::map<std::string, Fault> faults = {
      {"drop", Fault::kDrop}, {"garbage", Fault::kGarbage}, {"hang", Fault::kHang}};
  const bool isLate = kind == "closed" || kind == "reopened";
  bool struck = false;

  Journey journey;
  journey.step(isLate ? "allow request" : "allow request exception text asset");
  journey.script([&] {
    journey.standin().intercept([&](const std::string& name, Value& envelope) -> std::optional<Fault> {
      // `struck` is set only once the name matches, and a second call of that name finds it set
      // and passes untouched.
      if (name != request || std::exchange(struck, true)) return std::nullopt;
      if (faults.contains(kind)) return faults.at(kind);
      if (isLate) {
        Loop::turn([&] { leaveScreen(kind == "reopened", openingData(lines)); });
      } else {
        envelope.set("content", spoiled(envelope["content"], kind));
      }
      return std::nullopt;
    });
  });

  int stepsLeft = kStepsAfterTrouble;
  // The second replay is skipped after a client problem. If nothing was struck it takes no step
  // yet returns true, hence the test of `struck` in the result.
  const bool survived = replay(journey, lines, [&] { return !struck || stepsLeft-- > 0; }) &&
                        replay(journey, {"wait 6s", "monkey 15"}, [&] { return struck && journey.isRunning(); });
  // A journey that never sends the request has tried nothing, and must not pass for a survivor.
  if (!struck) Log::line(request + " was never sent, so nothing went wrong");
  return survived && struck ? 0 : 1;
}

}  // namespace drive

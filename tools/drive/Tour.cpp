#include "drive/Tour.h"

#include <map>

#include "app/Registry.h"
#include "core/FeatureKeys.h"
#include "core/GameManager.h"
#include "core/scene/SystemEventManager.h"
#include "drive/Journey.h"
#include "platform/base/Log.h"
#include "platform/data/Strings.h"

namespace drive {
namespace {

// For the screens that cannot open without data.
std::string dataFor(const std::string& key) {
  static const std::map<std::string, std::string> kData = {
      {GameManager::PK, R"({"pkID": 9004, "type": "arena"})"},
      // A member is handed on to his own alliance unless he asks for the list of all.
      {GameManager::ALLIANCEUI, R"({"directShow": true})"},
      // The exploration of a hill, as the valley's menu opens it.
      {GameManager::DISCOVERY, R"({"sceneData": {"hill_id": 1001, "leave_num": 3, "curr_point": 900}})"},
      // A celebrity's city opened by the celebrity's id, as the pavilion opens it.
      {GameManager::CLELBRITY_CITY, "3001"},
  };
  return kData.contains(key) ? kData.at(key) : "";
}

// How long a screen takes to open, for those whose opening holds the player's input longer than most.
std::string settleFor(const std::string& key) {
  static const std::map<std::string, std::string> kSettle = {
      // The bridge, the pair and the two wheels come in one after another, and no tap reaches the scene till then.
      {FeatureKeys::SCENE_QIXI, "5s"},
  };
  return kSettle.contains(key) ? kSettle.at(key) : "2s";
}

// Screens that a player opens over another, which hands them its data: the bird store takes the shooting scene's
// record and the rates of its experience, which the home city's event icon asks for before it opens the scene, as
// the scene's store button gives them; opened without them, it shows no rate. `settled` waits for the city, which
// may still be coming in from the last screen, and `taps` open the screen from there.
struct OpenedOver {
  std::string settled;
  std::string taps;
};

const OpenedOver* openedOver(const std::string& key) {
  static const std::map<std::string, OpenedOver> kOver = {
      {FeatureKeys::ARCHERY_UI,
       {"wait-for image:活动1", "tap image:活动1\nwait 300ms\ntap image:btn_archery1\nwait 3s\ntap image:btn1"}},
      // The ticket exchange is the port's: the port reads the tickets held, which the exchange spends, and opened
      // alone it would refuse every row for want of tickets. A link opens it over the port, as a player meets it.
      {FeatureKeys::VOYAGE_EXCAHNGE, {"wait 0ms", "jump paoshang_shangpiao\nwait 3s"}},
  };
  const auto found = kOver.find(key);
  return found == kOver.end() ? nullptr : &found->second;
}

// A reward that a sale or a claim of the last visit left over the city waits for a tap anywhere, and the notice that
// a payment went nowhere on this computer waits for its Close; either takes the taps of the city's icons till then,
// and a player clears them before he opens a screen by those icons.
bool shows(Journey& journey, const std::string& target) {
  try {
    journey.step(concat("see ", target));
    return true;
  } catch (const StepFailure&) {
    return false;
  }
}

void clearCovers(Journey& journey) {
  constexpr int kCoversAtTheMost = 5;
  for (int i = 0; i < kCoversAtTheMost; ++i) {
    if (shows(journey, "class:KitDialog") && shows(journey, "\"Close\"")) {
      journey.run("tap \"Close\"\nwait 500ms");
    } else if (shows(journey, "class:CAwardShow")) {
      // Its "Tap anywhere to continue", beside the cells, which keep their taps.
      journey.run("tap text:1047\nwait 1s");
    } else {
      return;
    }
  }
}

void visit(Journey& journey, const std::string& key, int times) {
  // The city, under its two keys, is where the tour returns.
  const bool isCity = key == GameManager::MAIN || key == GameManager::HOUSHAN;
  for (int i = 0; i < times; ++i) {
    enterScreen(journey, key);
    // A key that opens nothing would leave nothing behind either, and pass.
    if (!SystemEventManager::getInstance().isOnStage(key)) throw StepFailure("it did not open by its key");
    returnToCity(journey);
    // Left on the stage, a closed screen leaves nothing new behind, but it cannot open again either.
    if (!isCity && SystemEventManager::getInstance().isOnStage(key)) {
      throw StepFailure("it is still on the stage after closing");
    }
  }
  awaitSweep(journey);
}

// The city has a life of its own, whose timers and pictures come and go: the count takes the most of them over a
// while, and the check looks again until it finds no more. What has leaked stays.
constexpr int kGlancesAtTheCount = 12;

void expectNoLeak(Journey& journey) {
  constexpr int kLooks = 30;
  for (int look = 1;; ++look) {
    try {
      return journey.step("no-leak");
    } catch (const StepFailure&) {
      if (look == kLooks) throw;
    }
    journey.step("wait 700ms");
  }
}

}  // namespace

bool opensByARecord(const std::string& key) { return key == GameManager::CLELBRITY_CITY; }

std::vector<std::string> registeredKeys() {
  initViewConfig();
  return SystemEventManager::getInstance().keys();
}

std::string openingSteps(const std::string& key) {
  if (const OpenedOver* over = openedOver(key))
    return concat(over->settled, "\n", over->taps, "\nwait ", settleFor(key));
  return concat("open ", key, " ", dataFor(key), "\nwait ", settleFor(key));
}

void enterScreen(Journey& journey, const std::string& key) {
  if (const OpenedOver* over = openedOver(key)) {
    journey.run(over->settled);
    clearCovers(journey);
    return journey.run(concat(over->taps, "\nwait ", settleFor(key)));
  }
  journey.run(openingSteps(key));
}

void returnToCity(Journey& journey) { journey.run("open \"\"\nopen main\nwait 1s"); }

void awaitSweep(Journey& journey) { journey.run("wait 8s"); }

void tour(Journey& journey, const std::vector<std::string>& keys, int visits) {
  std::vector<std::string> faults;
  for (const std::string& key : keys) {
    if (journey.dataMode() == DataMode::kEmpty && opensByARecord(key)) {
      Log::line(concat("tour: ", key, " passed over: it opens by a record that the empty world does not hold"));
      continue;
    }
    try {
      visit(journey, key, 1);
      journey.countAtTheMost(kGlancesAtTheCount);
      visit(journey, key, visits);
      try {
        expectNoLeak(journey);
      } catch (const StepFailure&) {
        // The city may have changed meanwhile, lighting a badge or a task that is done: what grows again over as many
        // visits is what the screen leaves behind.
        journey.countAtTheMost(kGlancesAtTheCount);
        visit(journey, key, visits);
        expectNoLeak(journey);
      }
    } catch (const StepFailure& failure) {
      faults.push_back(concat(key, ": ", failure.what()));
    }
  }
  if (!faults.empty()) throw StepFailure(join(faults, "\n  "));
}

}  // namespace drive

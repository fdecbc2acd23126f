#include "drive/ClockWatch.h"

#include <algorithm>
#include <cmath>
#include <regex>
#include <set>

#include "drive/Findings.h"
#include "drive/Guards.h"
#include "drive/Screen.h"
#include "platform/base/Loop.h"
#include "platform/data/Strings.h"
#include "platform/display/DisplayObject.h"
#include "ui/base/ClockOf.h"
#include "ui/base/TimeOfDay.h"

namespace drive {
namespace {

// Seconds: the ticks that a look may fall between, and a clock that runs ahead of the server's time, so that what it
// then asks for is surely there (the harbour's counts ten seconds past the server's period).
constexpr double kSlack = 12;

// A clock by the screens that show, the sheet that holds it, where it stands and the words around its figures, as
// "Refresh in #": one place of one screen is one clock, or one for each record that it counts for (`ClockOf`).
std::string identityOf(const Sight& sight, const std::string& text) {
  static const std::regex kFigures(R"(\d+(:\d+)+)");
  const DisplayObject* sheet = sheetOf(*sight.object);
  const std::string holder = sheet ? Sight{const_cast<DisplayObject*>(sheet), {}, 0}.className() : "";
  const std::string record = ClockOf::record(*sight.object);
  return concat(shownScreenKeys(), " ", holder, " ", sight.className(), " at ", std::lround(sight.bounds.x / 10) * 10,
                ",", std::lround(sight.bounds.y / 10) * 10, " \"", std::regex_replace(text, kFigures, "#"), "\"",
                record.empty() ? "" : concat(" of ", record));
}

std::string clockText(double seconds) {
  const auto whole = static_cast<long long>(std::llround(seconds));
  char text[32];
  std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", whole / 3600, whole / 60 % 60, whole % 60);
  return text;
}

}  // namespace

std::vector<std::string> ClockWatch::look() {
  const double now = static_cast<double>(Loop::wallClock()) / 1000;
  std::set<const DisplayObject*> seen;
  for (const DisplayObject* text : textsSeen()) seen.insert(text);
  // The clocks that show now, each once: two of one identity (rows of a list alike) are told apart by nothing.
  std::map<std::string, std::pair<std::vector<ClockReading>, std::string>> shown;
  std::set<std::string> twice;
  for (const Sight& sight : visibleObjects()) {
    if (!seen.contains(sight.object) || TimeOfDay::isDeclared(*sight.object)) continue;
    const std::string text = trim(sight.text());
    std::vector<ClockReading> readings = clockReadings(text);
    if (readings.empty() || readings.front().seconds == 0) continue;
    const std::string identity = identityOf(sight, text);
    if (!shown.emplace(identity, std::pair{std::move(readings), text}).second) twice.insert(identity);
  }
  for (const std::string& identity : twice) shown.erase(identity);

  std::vector<std::string> faults;
  for (auto& [identity, reading] : clocks_) {
    const auto again = shown.find(identity);
    if (again == shown.end() || reading.shows) continue;
    // Back in view after it was gone: it ran, down or up, all the while.
    const double away = now - reading.at;
    const double down = reading.seconds - away, up = reading.seconds + away;
    const double slack = kSlack + reading.within;
    if (away <= slack || down <= slack) continue;  // Too soon to tell, or it ran out meanwhile and began anew.
    const bool agrees = std::ranges::any_of(again->second.first, [&](const ClockReading& read) {
      return std::abs(read.seconds - down) <= slack + read.within || std::abs(read.seconds - up) <= slack + read.within;
    });
    if (agrees) continue;
    const double shows = again->second.first.front().seconds;
    faults.push_back(concat(
        "clock-again: ", identity, " read ", clockText(reading.seconds), " when it went out of view ",
        std::lround(away), " s ago and reads ", clockText(shows), " now, where ", clockText(down), " was left: it ",
        std::abs(shows - reading.seconds) <= slack ? "stood still" : "started again", " while the player was away"));
  }
  for (auto& [identity, reading] : clocks_) reading.shows = false;
  for (const auto& [identity, clock] : shown) {
    const ClockReading& first = clock.first.front();
    clocks_[identity] = {first.seconds, first.within, now, true, clock.second};
  }
  return faults;
}

Value ClockWatch::kept() const {
  Value clocks = Value::list();
  for (const auto& [identity, reading] : clocks_) {
    clocks.push(Value::object({{"identity", identity},
                               {"seconds", reading.seconds},
                               {"within", reading.within},
                               {"at", reading.at},
                               {"text", reading.text}}));
  }
  return clocks;
}

void ClockWatch::takeUp(const Value& kept) {
  for (const Value& clock : kept) {
    clocks_[clock["identity"].toString()] = {clock["seconds"].toNumber(), clock["within"].toNumber(),
                                             clock["at"].toNumber(), false, clock["text"].toString()};
  }
}

}  // namespace drive

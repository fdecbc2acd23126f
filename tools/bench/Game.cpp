#include "bench/Game.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "bench/FrameMeter.h"
#include "bench/Stopwatch.h"
#include "core/GameManager.h"
#include "core/scene/ISceneFrame.h"
#include "drive/Journey.h"
#include "drive/Tour.h"
#include "platform/base/Loop.h"

namespace {

using Frames = std::vector<FrameCost>;
using Part = Duration FrameCost::*;

constexpr int kCityDrags = 5;
constexpr char kDragAcrossCity[] =
    "drag 950,560 50,600 2s\ndrag 950,560 50,600 2s\n"
    "drag 50,600 950,560 2s\ndrag 50,600 950,560 2s";
constexpr char kWatchBattle[] = "wait 25s";
constexpr int kVisits = 50;

double total(const Frames& frames, Part part) {
  Duration sum{};
  for (const FrameCost& frame : frames) sum += frame.*part;
  return sum.count();
}

double percentile(Frames frames, Part part, int percent) {
  std::ranges::sort(frames, {}, part);
  return (frames.at((frames.size() - 1) * percent / 100).*part).count();
}

double residentMegabytes() {
  long size = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> size >> resident;
  return resident * sysconf(_SC_PAGESIZE) / 1e6;
}

void reportFrames(const char* what, const Frames& frames) {
  const auto own = [&](int percent) { return percentile(frames, &FrameCost::loopThread, percent); };
  std::printf("%s, %zu frames of up to %d draw calls\n", what, frames.size(),
              std::ranges::max(frames, {}, &FrameCost::drawCalls).drawCalls);
  std::printf("  own work: median %.2f ms, 99th percentile %.2f ms (at most 2), longest %.2f ms\n", own(50), own(99),
              own(100));
  const double whole = total(frames, &FrameCost::whole) / frames.size();
  const double bare = total(frames, &FrameCost::bare) / frames.size();
  std::printf("  whole frame: %.2f ms, %.2f ms bare: %.2f times (at most 1.5)\n", whole, bare, whole / bare);
}

// What the opening adds to the frames that would have been drawn anyway, each taken to cost as much as the median.
double openingCost(const Frames& frames) {
  return total(frames, &FrameCost::client) - frames.size() * percentile(frames, &FrameCost::client, 50);
}

void measureOpenings(drive::Journey& journey, FrameMeter& meter) {
  std::puts("first opening (a panel at most 30 ms), and its longest frame (at most 42 ms)");
  for (const std::string& key : drive::registeredKeys()) {
    meter.take();
    drive::enterScreen(journey, key);
    const Frames frames = meter.take();
    std::printf("  %-5s %-24s %6.1f ms %6.1f ms\n", GameManager::game->sceneType() == key ? "scene" : "panel",
                key.c_str(), openingCost(frames), percentile(frames, &FrameCost::loopThread, 100));
    drive::returnToCity(journey);
    drive::awaitSweep(journey);
  }
}

}  // namespace

void measureFrames() {
  FrameMeter meter;
  drive::Journey journey;
  journey.run("start");
  meter.compareWithBareGl();
  journey.run("wait 1s");

  meter.take();
  for (int i = 0; i < kCityDrags; ++i) journey.run(kDragAcrossCity);
  reportFrames("the home city while dragged", meter.take());

  drive::enterScreen(journey, GameManager::PK);
  meter.take();
  journey.run(kWatchBattle);
  reportFrames("a battle", meter.take());
}

void measureScreens() {
  FrameMeter meter;
  drive::Journey journey;
  journey.run("start");
  std::printf("warm start to the settled home city: %.0f ms (at most 1000)\n", total(meter.take(), &FrameCost::client));
  const double atFirst = residentMegabytes();
  std::printf("resident in the home city: %.0f MB (at most 300)\n", atFirst);

  measureOpenings(journey, meter);
  const double afterOne = residentMegabytes();
  std::printf("resident after a visit to each screen: %.0f MB, %+.1f %%\n", afterOne, (afterOne / atFirst - 1) * 100);

  meter.drawOneFrameIn(24);
  drive::tour(journey, drive::registeredKeys(), kVisits);
  const double atLast = residentMegabytes();
  std::printf("resident after %d more: %.0f MB, %+.1f %% in all (under 5)\n", kVisits, atLast,
              (atLast / atFirst - 1) * 100);
}

void measureJourney() {
  Stopwatch start, rest;
  start.start();
  drive::Journey journey;
  journey.run("start");
  start.stop();
  std::printf("a journey's start: %.0f ms (under 2000)\n", start.bestMs());

  const Duration before = Loop::elapsed();
  rest.start();
  for (const std::string& key : drive::registeredKeys()) {
    drive::enterScreen(journey, key);
    if (key == GameManager::PK) journey.run(kWatchBattle);
    drive::returnToCity(journey);
  }
  rest.stop();
  std::printf("a journey through every screen: %.0f times faster than real time (at least 30)\n",
              (Loop::elapsed() - before).count() / rest.bestMs());
}

#include "bench/Game.h"

#include <malloc.h>
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <regex>
#include <stdexcept>

#include "bench/FrameMeter.h"
#include "bench/Repetition.h"
#include "bench/Stopwatch.h"
#include "core/GameManager.h"
#include "core/assets/CAssetsFileBtye.h"
#include "drive/Journey.h"
#include "drive/Session.h"
#include "drive/Tour.h"
#include "platform/base/Loop.h"
#include "platform/device/Memory.h"
#include "platform/display/PictureCache.h"
#include "platform/io/Folders.h"

namespace {

// The screens that `screens` opens: every registered one, or those whose key matches VELMORA_BENCH_SCREENS.
std::vector<std::string> screensToOpen() {
  std::vector<std::string> keys = drive::registeredKeys();
  if (const char* pattern = std::getenv("VELMORA_BENCH_SCREENS"); pattern && *pattern) {
    const std::regex wanted(pattern);
    std::erase_if(keys, [&](const std::string& key) { return !std::regex_search(key, wanted); });
  }
  return keys;
}

using Part = Duration FrameCost::*;

constexpr int kCityDrags = 2;
constexpr char kDragAcrossCity[] =
    "drag 950,560 50,600 2s\ndrag 950,560 50,600 2s\n"
    "drag 50,600 950,560 2s\ndrag 50,600 950,560 2s";
constexpr char kWatchBattle[] = "wait 25s";
constexpr char kRestInCity[] = "wait 61s";  // Unused memory is returned within a minute of rest.
constexpr char kOneFrame[] = "wait 42ms";
constexpr int kVisits = 50;

// The scenes drawn on the GPU layer, each watched after it has come to rest while a player looks about it. A feature
// with such a scene adds a line.
struct GpuScene {
  const char* key;
  const char* what;
  const char* play;
};
constexpr GpuScene kGpuScenes[] = {
    {"scene_supersuit", "the divine furnace", "drag 700,420 300,420 1s\nwait 2s\ndrag 300,420 700,420 1s\nwait 6s"},
    {"library", "the library", "drag 140,300 140,560 1s\nwait 2s\ndrag 140,560 140,300 1s\nwait 6s"},
    {"newHotel", "the inn", "drag 400,500 700,500 300ms\nwait 2s\ndrag 700,500 400,500 300ms\nwait 6s"},
    {"yunbiao", "the escort road", "wait 3s\ntap 975,390\nwait 3s\ntap 50,390\nwait 6s"},
    {"scene_baozipu", "the bun shop", "tap 512,380\nwait 1s\nkey left\nkey right\nkey right\nkey left\nwait 6s"},
    {"scene_assasination", "the slash game",
     "tap 910,705\nwait 1s\ntap 512,600\nwait 2s\ndrag 100,300 900,300 500ms\nwait 6s"},
    {"celebrity_house", "the celebrity house", "drag 700,420 200,420 1s\nwait 2s\ndrag 200,420 700,420 1s\nwait 6s"},
    {"celebrity_city", "a celebrity's city", "wait 3s\ntap 750,355\nwait 3s\ntap 640,215\nwait 6s"},
    {"huashantop", "the mountain-top ladder",
     "wait 3s\ndrag 700,200 700,600 1s\nwait 2s\ndrag 700,600 700,200 1s\nwait 6s"},
    {"pagoda", "the pagoda", "wait 3s\ndrag 512,250 512,600 1s\nwait 2s\ndrag 512,600 512,250 1s\nwait 6s"},
    {"worldboss", "the world boss", "wait 3s\ndrag 700,420 300,420 1s\nwait 8s"},
    {"voyage_map", "the sea map", "wait 3s\ndrag 700,420 300,420 1s\nwait 2s\ndrag 300,420 700,420 1s\nwait 6s"},
    {"voyage_sailing", "a ship under sail", "wait 9s"},
    {"voyage_harbor", "a harbour", "wait 3s\ndrag 700,420 300,420 1s\nwait 6s"},
    {"xiangyangkill", "the Xiangyang defence", "wait 9s"},
    {"alliance_battle", "the alliance city battle",
     "wait 3s\ndrag 700,420 300,420 1s\nwait 2s\ndrag 300,420 700,420 1s\nwait 6s"},
    {"scene_qixi", "the lovers' festival", "wait 9s"},
    {"archery_scene", "the archery game", "wait 9s"},
    {"banger", "the firecracker game", "wait 9s"},
    {"discovery", "the exploration", "wait 9s"},
    // Its shelves fold and open: a drag moves nothing here.
    {"sealed", "the sealed skills",
     "wait 2s\ntap 112,668\nwait 2s\ntap 105,480\nwait 2s\ntap 916,668\nwait 2s\ntap 910,250\nwait 2s"},
    {"cene_fwq_war", "the cross-server tournament",
     "wait 2s\ndrag 700,420 300,420 1s\nwait 2s\ndrag 300,420 700,420 1s\nwait 4s"},
};
constexpr int kFramesPerGlance = 24;

// The GPU scenes that `frames` watches: all, or those whose key matches VELMORA_BENCH_SCENES.
std::vector<const GpuScene*> scenesToWatch() {
  std::vector<const GpuScene*> scenes;
  const char* pattern = std::getenv("VELMORA_BENCH_SCENES");
  const std::regex wanted(pattern ? pattern : "");
  for (const GpuScene& scene : kGpuScenes) {
    if (std::regex_search(scene.key, wanted)) scenes.push_back(&scene);
  }
  return scenes;
}

double total(const Frames& frames, Part part) {
  Duration sum{};
  for (const FrameCost& frame : frames) sum += frame.*part;
  return sum.count();
}

double percentile(Frames frames, Part part, int percent) {
  std::ranges::sort(frames, {}, part);
  return (frames.at((frames.size() - 1) * percent / 100).*part).count();
}

// A line of the process's status, such as "VmRSS:".
double megabytes(const std::string& label) {
  std::ifstream status("/proc/self/status");
  double kibibytes = 0;
  for (std::string word; status >> word;) {
    if (word == label) status >> kibibytes;
  }
  return kibibytes * 1024 / 1e6;
}

// What the allocator has handed out and not had back: a growth of resident memory beyond it is pages that hold little.
double heapInUse() {
  const struct mallinfo2 heap = mallinfo2();
  return (heap.uordblks + heap.hblkhd) / 1e6;
}

// Resident memory by where it lies: the heap's own mapping, other anonymous memory (large blocks, stacks) and files.
struct Residence {
  double heap = 0, otherAnonymous = 0, files = 0;
};

Residence residence() {
  std::ifstream maps("/proc/self/smaps");
  Residence split;
  double* current = nullptr;
  for (std::string line; std::getline(maps, line);) {
    if (line.empty()) continue;
    if (std::isxdigit(static_cast<unsigned char>(line[0])) && line.find(' ') != std::string::npos &&
        line.find(':') > line.find(' ')) {
      const bool heap = line.ends_with("[heap]");
      const bool anonymous = line.find('/') == std::string::npos;
      current = heap ? &split.heap : anonymous ? &split.otherAnonymous : &split.files;
    } else if (line.starts_with("Rss:") && current) {
      *current += std::stod(line.substr(4)) * 1024 / 1e6;
    }
  }
  return split;
}

void reportFrames(const char* what, Frames frames) {
  const auto own = [&](int percent) { return percentile(frames, &FrameCost::loopThread, percent); };
  std::printf("%s, %zu frames of up to %d draw calls\n", what, frames.size(),
              std::ranges::max(frames, {}, &FrameCost::drawCalls).drawCalls);
  std::printf("  own work: median %.2f ms, 99th percentile %.2f ms (at most 2), longest %.2f ms\n", own(50), own(99),
              own(100));
  if (std::getenv("VELMORA_BENCH_EACH")) {
    for (size_t i = 0; i < frames.size(); ++i) {
      const FrameCost& frame = frames[i];
      if (!frame.drawCalls) continue;
      std::printf("    frame %3zu: own %5.2f ms, other threads %5.2f, whole %6.2f", i, frame.loopThread.count(),
                  (frame.client - frame.loopThread).count(), frame.whole.count());
      if (frame.bare != Duration()) std::printf(", bare %6.2f", frame.bare.count());
      std::printf(", %d draw calls\n", frame.drawCalls);
    }
  }
  std::erase_if(frames, [](const FrameCost& frame) { return frame.bare == Duration(); });
  const double whole = total(frames, &FrameCost::whole) / frames.size();
  const double bare = total(frames, &FrameCost::bare) / frames.size();
  std::printf("  whole frame: %.2f ms, %.2f ms bare: %.2f times (at most 1.15)\n", whole, bare, whole / bare);
}

// One frame that costs all of them, so that the least of several runs is that of one whole run, not a sum of the least
// frames of different runs.
Frames summed(const Frames& frames) {
  FrameCost sum{};
  for (const FrameCost& frame : frames) {
    sum.loopThread += frame.loopThread;
    sum.client += frame.client;
    sum.whole += frame.whole;
    sum.drawCalls = std::max(sum.drawCalls, frame.drawCalls);
  }
  return {sum};
}

// What the opening adds to the frames that would have been drawn anyway, each taken to cost as much as the median.
double openingCost(const Frames& frames, Part part) {
  return total(frames, part) - frames.size() * percentile(frames, part, 50);
}

Phases playCityAndBattle() {
  FrameMeter meter;
  drive::Journey journey;
  journey.run("start");
  meter.compareWithBareGl();
  journey.run("wait 1s");

  meter.take();
  for (int i = 0; i < kCityDrags; ++i) journey.run(kDragAcrossCity);
  const Frames city = meter.take();

  drive::enterScreen(journey, GameManager::PK);
  meter.take();
  journey.run(kWatchBattle);
  Phases phases{city, meter.take()};
  drive::returnToCity(journey);
  for (const GpuScene* scene : scenesToWatch()) {
    drive::enterScreen(journey, scene->key);
    meter.take();
    journey.run(scene->play);
    phases.push_back(meter.take());
    drive::returnToCity(journey);
  }
  return phases;
}

// The decoded pictures that a player's cache holds once the client has prepared them after an update; empty for runs
// with an empty cache.
std::string preparedPictures;

std::string picturesOf(const std::string& cacheFolder) { return cacheFolder + "/pictures"; }

// A journey in a new folder, whose cache holds the prepared pictures if there are any.
std::unique_ptr<drive::Journey> newJourney() {
  if (preparedPictures.empty()) return std::make_unique<drive::Journey>();
  std::string folder = drive::buildFolder() + "/runs/XXXXXX";
  std::filesystem::create_directories(drive::buildFolder() + "/runs");
  if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make " + folder);
  std::filesystem::create_directories(picturesOf(folder + "/cache"));
  // Linked, not copied: copying the 257 MB took 0.1 s, and the linking itself is taken out of the start. The cache
  // replaces an entry by renaming a new file over it, so the prepared ones stay as they are.
  std::filesystem::copy(preparedPictures, picturesOf(folder + "/cache"),
                        std::filesystem::copy_options::recursive | std::filesystem::copy_options::create_hard_links);
  return std::make_unique<drive::Journey>(folder);
}

int entriesIn(const std::string& folder) {
  std::error_code error;
  const auto items = std::filesystem::directory_iterator(folder, error);
  return error ? 0 : int(std::distance(begin(items), end(items)));
}

// Starts the client once with its assets newly installed, lets it prepare the pictures of the packs as it does after an
// update, and keeps what the cache then holds. Preparing is timed on its own, with the client at rest: the pictures
// that the start itself has kept are skipped, as they are after an update.
Phases preparePictures() {
  drive::Journey journey;
  journey.run("start");
  PictureCache::finishWriting();
  const int kept = entriesIn(picturesOf(Folders::cache()));
  PictureCache::setPreparing(true);
  Stopwatch processor;
  Stopwatch clock(CLOCK_MONOTONIC);
  processor.start();
  clock.start();
  GameManager::assetsFile->preparePictures();
  PictureCache::finishWriting();
  processor.stop();
  clock.stop();
  std::printf(
      "preparing the packs' pictures: %d entries beside the %d that the start kept, %.0f ms of processor time, "
      "%.0f ms on the clock\n",
      entriesIn(picturesOf(Folders::cache())) - kept, kept, processor.bestMs(), clock.bestMs());
  std::fflush(stdout);
  std::filesystem::remove_all(preparedPictures);
  std::filesystem::copy(picturesOf(Folders::cache()), preparedPictures, std::filesystem::copy_options::recursive);
  return {};
}

// The start, as one sum, and then the opening of each screen, in two rounds. The first frame counts all that the
// process did before it, but for the bench's own making of the run's folder, which a player's device does not do.
Phases openEachScreen() {
  FrameMeter meter;
  const Duration beforeFolder = timeOn(CLOCK_THREAD_CPUTIME_ID);
  const std::unique_ptr<drive::Journey> made = newJourney();
  const Duration makingFolder = timeOn(CLOCK_THREAD_CPUTIME_ID) - beforeFolder;
  drive::Journey& journey = *made;
  journey.run("start");
  Phases phases{summed(meter.take())};
  for (Duration FrameCost::* part : {&FrameCost::loopThread, &FrameCost::client, &FrameCost::whole}) {
    phases[0][0].*part -= makingFolder;
  }
  for (int round = 0; round < 2; ++round) {
    for (const std::string& key : screensToOpen()) {
      meter.drawOneFrameIn(1);
      meter.take();
      drive::enterScreen(journey, key);
      phases.push_back(meter.take());
      meter.drawOneFrameIn(kFramesPerGlance);
      drive::returnToCity(journey);
      drive::awaitSweep(journey);
      // The sweep's rest, on the clock, would have let the writer finish; a frame then keeps its work out of the next
      // opening's first frame, which counts all that the process did since the frame before.
      PictureCache::awaitWriting();
      journey.run(kOneFrame);
    }
  }
  return phases;
}

}  // namespace

void measureFrames() {
  const Phases phases = leastDisturbed(playCityAndBattle);
  reportFrames("the home city while dragged", phases.at(0));
  reportFrames("a battle", phases.at(1));
  const std::vector<const GpuScene*> scenes = scenesToWatch();
  for (size_t i = 0; i < scenes.size(); ++i) reportFrames(scenes[i]->what, phases.at(2 + i));
}

void printOpenings(const Phases& phases) {
  std::printf("warm start to the settled home city: %.0f ms (at most 500)\n", total(phases[0], &FrameCost::client));
  std::puts(
      "opening, in ms: in all (a panel at most 30, a scene behind its cover 150), on the loop thread, longest frame "
      "(at most 42)");
  std::printf("%25s%24s%24s\n", "", "the first time", "again");
  const std::vector<std::string> keys = screensToOpen();
  for (size_t i = 0; i < keys.size(); ++i) {
    std::printf("  %-23s", keys[i].c_str());
    for (const Frames& frames : {phases.at(1 + i), phases.at(1 + keys.size() + i)}) {
      std::printf("%12.0f%6.0f%6.0f", openingCost(frames, &FrameCost::client),
                  openingCost(frames, &FrameCost::loopThread), percentile(frames, &FrameCost::loopThread, 100));
    }
    std::puts("");
  }
}

void measureScreens() {
  std::puts("with the cache of decoded pictures empty at the start:");
  printOpenings(leastDisturbed(openEachScreen));

  preparedPictures = drive::buildFolder() + "/runs/prepared-pictures";
  playOnce(preparePictures);
  int64_t bytes = 0;
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(preparedPictures)) {
    bytes += int64_t(entry.file_size());
    ++count;
  }
  std::printf("with the cache prepared, as after an update: %d pictures, %.0f MB on disk\n", count, bytes / 1e6);
  printOpenings(leastDisturbed(openEachScreen));
  std::filesystem::remove_all(preparedPictures);
}

void measureMemory() {
  startPlatform();
  FrameMeter meter;
  meter.drawOneFrameIn(kFramesPerGlance);
  meter.noteNoFrames();
  drive::Journey journey;
  const auto residentAtRest = [&] {
    journey.run(kRestInCity);
    PictureCache::awaitWriting();
    const double resident = megabytes("VmRSS:");
    const Residence split = residence();
    Memory::returnUnused();
    std::printf(
        "  resident: %.1f MB of heap (%.1f MB once free pages are returned at once), %.1f MB other anonymous, "
        "%.1f MB of mapped files\n",
        split.heap, residence().heap, split.otherAnonymous, split.files);
    return resident;
  };
  journey.run("start traffic=none");
  const double atFirst = residentAtRest();
  std::printf("resident in the home city: %.0f MB (at most 250), %.0f MB of it in use on the heap, %d texture pages\n",
              atFirst, heapInUse(), meter.texturePages());

  // Where the memory goes, screen by screen: what each leaves in use once the city has swept, and the peak so far.
  if (std::getenv("VELMORA_BENCH_EACH")) {
    for (const std::string& key : screensToOpen()) {
      drive::enterScreen(journey, key);
      const double inside = heapInUse();
      drive::returnToCity(journey);
      drive::awaitSweep(journey);
      std::printf("  %-26s in use inside %4.0f MB, after %5.1f MB; resident %3.0f MB, at the most %3.0f MB\n",
                  key.c_str(), inside, heapInUse(), megabytes("VmRSS:"), megabytes("VmHWM:"));
      std::fflush(stdout);
    }
  }
  double afterOneVisit = 0;
  double now = 0;
  for (const int visits : {0, kVisits}) {
    drive::tour(journey, drive::registeredKeys(), visits);
    now = residentAtRest();
    std::printf("after %s: %.0f MB, %+.1f %% (under 12), %.0f MB in use on the heap, %d texture pages\n",
                visits ? "the open-and-close run" : "one visit to each screen", now, (now / atFirst - 1) * 100,
                heapInUse(), meter.texturePages());
    if (visits == 0) afterOneVisit = now;
  }
  // The first visits page in every screen's code and give the driver and the fonts state for what they draw, which the
  // city alone never needed: a client pays that once, 10 to 17 MB here, and runs move by 2 % from one to the next, so
  // the aim against the city at first is 12 %. Against the city after them, the growth is what the visits themselves
  // leave behind, which is what creeps: 3 %.
  std::printf("  the same against the city after one visit to each screen: %+.1f %% (under 3)\n",
              (now / afterOneVisit - 1) * 100);
  std::printf("at the most: %.0f MB (at most 300)\n", megabytes("VmHWM:"));
}

void measureJourney() {
  startPlatform();
  Stopwatch start(CLOCK_MONOTONIC), rest(CLOCK_MONOTONIC);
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

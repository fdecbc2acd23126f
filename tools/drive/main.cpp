// velmora-drive FILE: runs one journey. Exits 0, or names the line that failed and leaves a screenshot.
// With --keys, --calls, --trouble, --controls, --tap-control, --double-tap, --single-tap, --untouched, --plant or
// --screen-controls it serves scripts/stress. The file "-" takes steps as they are typed; --peer is the second client
// of a journey's `peer` steps.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "drive/Journey.h"
#include "drive/Peer.h"
#include "drive/Plant.h"
#include "drive/SecondTap.h"
#include "drive/TapEach.h"
#include "drive/Tour.h"
#include "drive/Trouble.h"
#include "platform/data/Strings.h"
#include "platform/io/Files.h"
#include "platform/window/Platform.h"

// Qt and the GL driver keep memory until the process ends; our own leaks are found by counting live objects.
extern "C" const char* __asan_default_options() {
  return "detect_leaks=0:handle_abort=1:quarantine_size_mb=64:malloc_context_size=12";
}
extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1"; }

namespace {

std::string verbOf(const std::string& text) {
  drive::Line line(text);
  return line.atEnd() ? std::string() : line.word();
}

// A journey's lines with the included files spliced in, and the "file:line" of each.
struct Script {
  std::vector<std::string> lines;
  std::vector<std::string> places;
};

bool readInto(Script& script, const std::string& path, int depth = 0) {
  constexpr int kDeepestInclude = 8;
  const auto text = depth > kDeepestInclude ? std::nullopt : Files::readText(path);
  if (!text) {
    std::fprintf(stderr, "cannot read %s\n", path.c_str());
    return false;
  }
  int number = 0;
  for (const std::string& written : split(*text, "\n")) {
    ++number;
    drive::Line line(written);
    if (!line.atEnd() && line.word() == "include" && !line.atEnd()) {
      if (!readInto(script, path.substr(0, path.rfind('/') + 1) + line.word(), depth + 1)) return false;
    } else {
      script.lines.push_back(written);
      script.places.push_back(concat(path, ":", number));
    }
  }
  return true;
}

// A new process takes over at a `restart`. Of the earlier lines it repeats the allowances, and the scripted answers
// and faults that stand just before the restart.
void skipTo(size_t restart, std::vector<std::string>& lines) {
  bool justBefore = true;
  for (size_t i = restart; i-- > 0;) {
    const std::string verb = verbOf(lines[i]);
    justBefore = justBefore && (verb.empty() || drive::Journey::isPreparation(verb));
    if (!justBefore && verb != "allow") lines[i].clear();
  }
}

// With --survey, both guards look at the screen after every `shot`, and what they and the journey's own guard steps
// find is reported without ending the journey: a way to list all that a new guard rule finds at once.
bool surveying = false;

void survey(drive::Journey& journey, const std::string& place, const std::string& text) {
  if (!surveying || verbOf(text) != "shot") return;
  for (const char* guard : {"controls", "layout"}) {
    try {
      journey.step(guard);
    } catch (const std::exception& failure) {
      std::fprintf(stderr, "%s: %s after %s\n  %s\n", place.c_str(), guard, trim(text).c_str(), failure.what());
    }
  }
}

int run(const std::string& path, const Script& script, const std::string& folder) {
  const std::vector<std::string>& lines = script.lines;
  drive::Journey journey(folder);
  for (size_t i = 0; i <= lines.size(); ++i) {
    // Past the last line, the journey ends: the ledger judges the rest of the account.
    const std::string place = i < lines.size() ? script.places[i] : script.places.empty() ? path : script.places.back();
    try {
      if (i == lines.size()) {
        journey.finish();
        break;
      }
      journey.step(lines[i]);
      survey(journey, place, lines[i]);
    } catch (const drive::Restart&) {
      execl("/proc/self/exe", "velmora-drive", path.c_str(), "--resume", concat(i).c_str(), journey.folder().c_str(),
            surveying ? "--survey" : nullptr, nullptr);
      std::perror("cannot restart");
      return 2;
    } catch (const std::exception& failure) {
      const std::string text = i < lines.size() ? trim(lines[i]) : "(the end)";
      std::fprintf(stderr, "%s: %s\n  %s\n", place.c_str(), text.c_str(), failure.what());
      // A survey reports what a guard's own step finds too, and goes on.
      const std::string verb = verbOf(text);
      if (surveying && (verb == "controls" || verb == "layout")) continue;
      const std::string shot =
          drive::Journey::failureShot("failed-" + replaceAll(Files::fileName(path), ".journey", ".png"));
      std::fprintf(stderr, "  screenshot: %s\n", shot.c_str());
      return 1;
    }
  }
  return 0;
}

// For finding the steps of a new journey: one that fails is reported, and the client waits for the next.
int runTyped() {
  drive::Journey journey;
  for (std::string text; std::getline(std::cin, text);) {
    try {
      journey.step(text);
    } catch (const drive::Restart&) {
      return 0;
    } catch (const std::exception& failure) {
      std::fprintf(stderr, "%s: %s\n", text.c_str(), failure.what());
    }
  }
  return 0;
}

int runCommand(std::vector<std::string> words) {
  if (const auto found = std::find(words.begin(), words.end(), "--survey"); found != words.end()) {
    surveying = true;
    words.erase(found);
  }
  if (words.empty()) {
    std::fputs(
        "usage: velmora-drive - | --keys | --plant-kinds guard|tap | --screen-controls KEY | --peer | FILE [--survey] "
        "[--calls | --controls | "
        "--tap-control LINE INDEX [--plant KIND] | --double-tap LINE INDEX | --single-tap LINE INDEX FILE | "
        "--untouched LINE FILE [elsewhere] | "
        "--plant KINDS | --trouble "
        "REQUEST KIND | "
        "--resume LINE FOLDER]\n",
        stderr);
    return 2;
  }
  if (words[0] == "-") return runTyped();
  if (words[0] == "--peer") return drive::servePeer();
  if (words[0] == "--plant-kinds" && words.size() == 2) {
    for (const std::string& kind : drive::faultKinds()) {
      if (drive::isTapKind(kind) == (words[1] == "tap")) std::puts(kind.c_str());
    }
    return 0;
  }
  if (words[0] == "--keys") return std::puts(join(drive::registeredKeys(), "\n").c_str()) < 0;
  if (words[0] == "--screen-controls" && words.size() == 2) {
    return std::fputs(drive::screenControlSteps(words[1]).c_str(), stdout) < 0;
  }
  Script script;
  if (!readInto(script, words[0])) return 2;
  std::vector<std::string>& lines = script.lines;
  const auto has = [&](const char* option, size_t values) { return words.size() == values + 2 && words[1] == option; };
  if (has("--calls", 0)) return drive::listCalls(lines);
  if (has("--trouble", 2)) return drive::runInTrouble(lines, words[2], words[3]);
  if (has("--controls", 0)) return drive::listControlStates(lines);
  if (has("--tap-control", 2)) return drive::tapControl(words[0], lines, std::stoul(words[2]), std::stoul(words[3]));
  if (has("--tap-control", 4) && words[4] == "--plant") {
    return drive::tapControl(words[0], lines, std::stoul(words[2]), 0, words[5]);
  }
  if (has("--double-tap", 2)) {
    return drive::doubleTapControl(words[0], lines, std::stoul(words[2]), std::stoul(words[3]));
  }
  if (has("--single-tap", 3)) {
    return drive::singleTapControl(lines, std::stoul(words[2]), std::stoul(words[3]), words[4]);
  }
  if (has("--untouched", 2) || (has("--untouched", 3) && words[4] == "elsewhere")) {
    return drive::recordUntouched(lines, std::stoul(words[2]), words[3], words.size() == 5);
  }
  if (has("--plant", 1)) return drive::plantFaults(lines, split(words[2], ","));
  if (has("--resume", 2)) skipTo(std::stoul(words[2]), lines);
  return run(words[0], script, has("--resume", 2) ? words[3] : "");
}

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_LOGGING_RULES", "default.warning=false", 0);
  setenv("TZ", "UTC", 1);
  const Platform platform(argc, argv, Platform::Display::Optional);
  const int status = runCommand({argv + 1, argv + argc});
  std::fflush(nullptr);
  std::_Exit(status);  // Single instances are never torn down.
}

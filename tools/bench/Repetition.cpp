/*
 * Runs a measurement in forked processes and merges what they report. Each child starts the
 * platform, plays, and writes its phases to a temporary file that the parent reads once the child
 * has ended. leastDisturbed then keeps the least costs frame by frame, which needs runs with the
 * same phases and frames.
 */
#include "bench/Repetition.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "platform/window/Platform.h"

namespace {

constexpr int kRuns = 3;

Phases playInNewProcess(Phases (*play)()) {
  const std::unique_ptr<FILE, int (*)(FILE*)> file(std::tmpfile(), std::fclose);
  const pid_t child = file ? fork() : -1;
  if (child == 0) {
    startPlatform();
    for (const Frames& frames : play()) {
      const size_t count = frames.size();
      // Each phase is its count and then its frames as raw bytes, so an empty phase is a zero
      // alone and FrameCost must hold no pointers.
      std::fwrite(&count, sizeof count, 1, file.get());
      std::fwrite(frames.data(), sizeof(FrameCost), count, file.get());
    }
    // Leaves without running the exit handlers inherited from the parent. A failed flush gives a
    // nonzero status, which the parent reports as a failed run.
    std::_Exit(std::fflush(file.get()));
  }
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) < 0 || status != 0) throw std::runtime_error("a run has failed");

  Phases phases;
  // The child shares the file's offset and has left it at the end.
  std::rewind(file.get());
  for (size_t count = 0; std::fread(&count, sizeof count, 1, file.get()) == 1;) {
    std::fread(phases.emplace_back(count).data(), sizeof(FrameCost), count, file.get());
  }
  return phases;
}

// A frame's whole cost and its yardstick are compared, so they stay a pair from one run.
void keepLeast(Frames& best, const Frames& other) {
  if (best.size() != other.size()) throw std::runtime_error("two runs had different frames");
  for (size_t i = 0; i < best.size(); ++i) {
    FrameCost& least = best[i];
    const FrameCost& frame = other[i];
    if ((least.bare == Duration()) != (frame.bare == Duration())) throw std::runtime_error("two runs compared apart");
    least.loopThread = std::min(least.loopThread, frame.loopThread);
    least.client = std::min(least.client, frame.client);
    // Chosen by the sum: 10 ms with 9 bare stays ahead of 9.5 with 10.
    if (frame.whole + frame.bare < least.whole + least.bare) {
      least.whole = frame.whole;
      least.bare = frame.bare;
    }
  }
}

}  // namespace

Phases leastDisturbed(Phases (*play)()) {
  Phases best = playInNewProcess(play);
  for (int run = 1; run < kRuns; ++run) {
    const Phases other = playInNewProcess(play);
    for (size_t phase = 0; phase < best.size(); ++phase) keepLeast(best[phase], other.at(phase));
  }
  return best;
}

Phases playOnce(Phases (*play)()) { return playInNewProcess(play); }

void startPlatform() {
  static char name[] = "velmora-bench";
  static char* arguments[] = {name, nullptr};
  static int count = 1;
  // Never deleted; the static count and arguments last as long as it does.
  new Platform(count, arguments);
}
